// The configuration window of the KQ642: the title bar of the page, the page
// tree on the left, the pages in a scroll box, the bottom buttons and the
// status bar. Every page is a group box with a blue headline and blocks; a
// block is a borderless panel over its shadow label, which the hover effect
// slides out. The tree's texts are set by walk position at run time, so the
// stored ones only fill its places; the settings-file, TCP/IP and
// station-list pages have no node. Texts are set from the language file at
// run time, but for the TCP/IP page, which keeps the stored ones.
object fmKQ642: TfmKQ642
  BorderWidth = 2
  Caption = 'KQ642'
  ClientHeight = 519
  ClientWidth = 641
  Position = poDesktopCenter
  Visible = False
  OnActivate = FormActivate
  OnCanResize = FormCanResize
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  OnResize = FormResize
  OnShow = FormShow
  object pnlKQ642: TPanel
    Align = alTop
    AutoSize = True
    BevelOuter = bvNone
    OnMouseMove = pnlKQ642MouseMove
    object lblCaption: TLabel
      Left = 72
      Top = 4
      Width = 250
      Height = 32
      AutoSize = False
      Alignment = taRightJustify
      Layout = tlCenter
      Caption = 'Information : '
      Font.Height = 25
      Font.Style = [fsBold]
    end
    object lblSubCaption: TLabel
      Left = 322
      Top = 4
      Width = 250
      Height = 32
      AutoSize = False
      Layout = tlCenter
      Caption = 'General'
      Font.Height = 25
      Font.Style = [fsBold]
    end
  end
  object sbrKQ642: TStatusBar
    Top = 500
    Height = 20
    Align = alBottom
    SimplePanel = True
  end
  object pnlBottom: TPanel
    Top = 440
    Height = 57
    Align = alBottom
    BevelOuter = bvNone
    OnMouseMove = pnlBottomMouseMove
    object bbnApply: TBitBtn
      Left = 230
      Top = 12
      Width = 110
      Height = 34
      Caption = 'Apply'
      Enabled = False
      OnClick = bbnApplyClick
    end
    object bbnUndo: TBitBtn
      Left = 350
      Top = 12
      Width = 110
      Height = 34
      Caption = 'Undo'
      Enabled = False
      OnClick = bbnUndoClick
    end
    object bbnDefault: TBitBtn
      Left = 470
      Top = 12
      Width = 110
      Height = 34
      Caption = 'Default'
      OnClick = bbnDefaultClick
    end
  end
  object pnlTreeviewBG: TPanel
    Width = 153
    Align = alLeft
    BevelOuter = bvNone
    object pnlTreeview: TPanel
      Align = alClient
      BevelOuter = bvNone
      object tvwKQ642: TTreeView
        Top = 5
        Height = 390
        Align = alBottom
        AutoExpand = True
        ReadOnly = True
        RowSelect = True
        RightClickSelect = True
        Indent = 19
        Font.Height = 16
        Images = kq642ImageList
        StateImages = kq642ImageList
        OnChange = tvwKQ642Change
        OnChanging = tvwKQ642Changing
        Items = <
          item
            Text = 'Information'
            ImageIndex = 1
            SelectedIndex = 0
            StateIndex = -1
            Nodes = <
              item
                Text = 'General'
                ImageIndex = 2
                SelectedIndex = 0
                StateIndex = -1
              end>
          end
          item
            Text = 'Configuration'
            ImageIndex = 3
            SelectedIndex = 0
            StateIndex = -1
            Nodes = <
              item
                Text = 'Encryption'
                ImageIndex = 5
                SelectedIndex = 0
                StateIndex = -1
              end
              item
                Text = 'General'
                ImageIndex = 4
                SelectedIndex = 0
                StateIndex = -1
              end
              item
                Text = 'Advanced'
                ImageIndex = 6
                SelectedIndex = 0
                StateIndex = -1
              end>
          end
          item
            Text = 'Statistics'
            ImageIndex = 10
            SelectedIndex = 0
            StateIndex = -1
            Nodes = <
              item
                Text = 'AP Browser'
                ImageIndex = 12
                SelectedIndex = 0
                StateIndex = -1
              end>
          end
          item
            Text = 'Administration'
            ImageIndex = 13
            SelectedIndex = 0
            StateIndex = -1
            Nodes = <
              item
                Text = 'Firmware Upgrade'
                ImageIndex = 14
                SelectedIndex = 0
                StateIndex = -1
              end
              item
                Text = 'Password'
                ImageIndex = 14
                SelectedIndex = 0
                StateIndex = -1
              end>
          end
          item
            Text = 'Logout'
            ImageIndex = 15
            SelectedIndex = 0
            StateIndex = -1
          end>
      end
    end
  end
  object slrKQ642: TSplitter
    Left = 153
    Width = 1
    Align = alLeft
    Beveled = False
    OnCanResize = slrKQ642CanResize
    OnMoved = slrKQ642Moved
  end
  object MainScrollBox: TScrollBox
    Align = alClient
    BorderStyle = bsNone
    object gbxInfGen: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      OnMouseMove = gbxInfGenMouseMove
      object img3DHeading: TImage
        Height = 72
        Align = alTop
        Stretch = True
        Picture.Data = file 'pictures/page_heading.jpg'
      end
      object lblInformation: TLabel
        Left = 44
        Top = 100
        Width = 400
        Height = 18
        AutoSize = False
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblInforSdGen: TLabel
        Left = 44
        Top = 125
        Width = 400
        Height = 120
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlInforBGGen: TPanel
        Left = 44
        Top = 125
        Width = 400
        Height = 120
        BevelOuter = bvNone
        OnMouseMove = pnlInforBGGenMouseMove
        object lblMacCap: TLabel
          Left = 20
          Top = 15
          Caption = 'MAC Address:'
        end
        object lblMacAddrText: TLabel
          Left = 180
          Top = 15
          Width = 200
          AutoSize = False
        end
        object lblFwVer: TLabel
          Left = 20
          Top = 40
          Caption = 'Firmware Version:'
        end
        object lblFwVerText: TLabel
          Left = 180
          Top = 40
          Width = 200
          AutoSize = False
        end
        object lblBootVer: TLabel
          Left = 20
          Top = 65
          Caption = 'Boot Code Version:'
        end
        object lblBootVerText: TLabel
          Left = 180
          Top = 65
          Width = 200
          AutoSize = False
        end
        object lblUtilityVer: TLabel
          Left = 20
          Top = 90
          Caption = 'Utility Version:'
        end
        object lblUtilityVerText: TLabel
          Left = 180
          Top = 90
          Width = 215
          AutoSize = False
        end
      end
    end
    object gbxConfGen: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      OnMouseMove = gbxConfGenMouseMove
      object lblConfGenCap1: TLabel
        Left = 44
        Top = 20
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'General'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblConfSdGen: TLabel
        Left = 44
        Top = 40
        Width = 400
        Height = 40
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlConfBGGen: TPanel
        Left = 44
        Top = 40
        Width = 400
        Height = 40
        BevelOuter = bvNone
        OnMouseMove = pnlConfBGGenMouseMove
        object lblConfApName: TLabel
          Left = 5
          Top = 10
          Width = 150
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Access Point Name:'
        end
        object edtApName: TEdit
          Left = 160
          Top = 10
          Width = 200
          Height = 21
          MaxLength = 32
          OnChange = edtApNameChange
        end
      end
      object lblConfGenCap2: TLabel
        Left = 44
        Top = 90
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'IEEE 802.11'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblConfSdIEEE80211: TLabel
        Left = 44
        Top = 110
        Width = 400
        Height = 115
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlConfBGIEEE80211: TPanel
        Left = 44
        Top = 110
        Width = 400
        Height = 115
        BevelOuter = bvNone
        OnMouseMove = pnlConfBGIEEE80211MouseMove
        object lblConfWirelessMode: TLabel
          Left = 2
          Top = 10
          Width = 90
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Wireless Mode:'
        end
        object cbxWirelessMode: TComboBox
          Left = 96
          Top = 10
          Width = 104
          Height = 21
          Style = csDropDownList
          OnChange = cbxWirelessModeChange
          OnSelect = cbxWirelessModeSelect
        end
        object lblConfNetworkType: TLabel
          Left = 2
          Top = 35
          Width = 90
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Network Type:'
        end
        object cbxNetworkType: TComboBox
          Left = 96
          Top = 35
          Width = 104
          Height = 21
          Style = csDropDownList
          OnChange = cbxNetworkTypeChange
          OnSelect = cbxNetworkTypeSelect
        end
        object lblConfMode: TLabel
          Left = 2
          Top = 60
          Width = 90
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'B/G Mode:'
        end
        object cbxMode: TComboBox
          Left = 96
          Top = 60
          Width = 104
          Height = 21
          Style = csDropDownList
          OnChange = cbxModeChange
          OnSelect = cbxModeSelect
        end
        object lblConfCountry: TLabel
          Left = 2
          Top = 85
          Width = 90
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Country/Region:'
        end
        object cbxCountry: TComboBox
          Left = 96
          Top = 85
          Width = 104
          Height = 21
          Style = csDropDownList
          OnChange = cbxCountryChange
          OnSelect = cbxCountrySelect
        end
        object cbxMacClone: TCheckBox
          Left = 294
          Top = 12
          Width = 100
          Height = 17
          Caption = 'MAC Clone'
          OnClick = cbxMacCloneClick
        end
        object lblConfESSID: TLabel
          Left = 202
          Top = 35
          Width = 88
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'ESSID:'
        end
        object edtESSID: TEdit
          Left = 294
          Top = 35
          Width = 104
          Height = 21
          MaxLength = 32
          OnChange = edtESSIDChange
        end
        object lblConfRate: TLabel
          Left = 202
          Top = 60
          Width = 88
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Transmit Rate:'
        end
        object cbxRate: TComboBox
          Left = 294
          Top = 60
          Width = 104
          Height = 21
          Style = csDropDownList
          OnChange = cbxRateChange
          OnSelect = cbxRateSelect
        end
        object lblConfChannel: TLabel
          Left = 202
          Top = 85
          Width = 88
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Channel:'
        end
        object cbxChannel: TComboBox
          Left = 294
          Top = 85
          Width = 104
          Height = 21
          Style = csDropDownList
          OnChange = cbxChannelChange
          OnSelect = cbxChannelSelect
        end
      end
      object lblConfStatus: TLabel
        Left = 44
        Top = 240
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'Status'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblConfSdStatus: TLabel
        Left = 44
        Top = 260
        Width = 400
        Height = 70
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlConfBGStatus: TPanel
        Left = 44
        Top = 260
        Width = 400
        Height = 70
        BevelOuter = bvNone
        OnMouseMove = pnlConfBGStatusMouseMove
        object lblConfStatusCaption: TLabel
          Left = 5
          Top = 15
          Width = 150
          Height = 13
          AutoSize = False
          Alignment = taRightJustify
          Caption = 'Link Status:'
        end
        object lblConfStatusText: TLabel
          Left = 160
          Top = 15
          Width = 200
          Height = 13
          AutoSize = False
        end
        object lblConfLinkqualityCaption: TLabel
          Left = 5
          Top = 42
          Width = 150
          Height = 13
          AutoSize = False
          Alignment = taRightJustify
          Caption = 'Link Quality:'
        end
        object pbrConfLinkquality: TProgressBar
          Left = 160
          Top = 41
          Width = 170
          Height = 16
          Min = 0
          Max = 100
        end
        object lblLinkquanlitytext: TLabel
          Left = 340
          Top = 42
          Width = 50
          Height = 13
          AutoSize = False
        end
      end
    end
    object gbxConfEncry: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      OnMouseMove = gbxConfEncryMouseMove
      object lblConfEncryption: TLabel
        Left = 44
        Top = 30
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'Encryption'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblConfSdEncry: TLabel
        Left = 44
        Top = 60
        Width = 400
        Height = 300
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlConfBGEncry: TPanel
        Left = 44
        Top = 60
        Width = 400
        Height = 300
        BevelOuter = bvNone
        OnMouseMove = pnlConfBGEncryMouseMove
        object lblConfWEPMode: TLabel
          Left = 5
          Top = 10
          Width = 110
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Security Mode:'
        end
        object cbxWepMode: TComboBox
          Left = 120
          Top = 10
          Width = 130
          Height = 21
          Style = csDropDownList
          OnChange = cbxWepModeChange
          OnSelect = cbxWepModeSelect
        end
        object lblConfAuthType: TLabel
          Left = 5
          Top = 35
          Width = 110
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Authentication:'
        end
        object cbxAuthType: TComboBox
          Left = 120
          Top = 35
          Width = 130
          Height = 21
          Style = csDropDownList
          OnChange = cbxAuthTypeChange
          OnSelect = cbxAuthTypeSelect
        end
        object lblConfWPAPSK: TLabel
          Left = 5
          Top = 60
          Width = 110
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'WPA-PSK Key:'
        end
        object edtWPAPSK: TEdit
          Left = 120
          Top = 60
          Width = 270
          Height = 21
          MaxLength = 64
          OnChange = edtWPAPSKChange
        end
        object rgpKeyFormat: TRadioGroup
          Left = 10
          Top = 88
          Width = 380
          Height = 40
          Caption = 'Key Format'
          Columns = 2
          Items.Strings = ('ASCII' 'HEX')
          ItemIndex = 0
          OnClick = rgpKeyFormatClick
        end
        object lblConfPassphrase: TLabel
          Left = 5
          Top = 138
          Width = 110
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Passphrase:'
        end
        object edtPassphrase: TEdit
          Left = 120
          Top = 138
          Width = 170
          Height = 21
          MaxLength = 28
        end
        object btnGenerate: TButton
          Left = 300
          Top = 136
          Width = 90
          Height = 25
          Caption = 'Generate'
          OnClick = btnGenerateClick
        end
        object rgpWEPKEY: TRadioGroup
          Left = 10
          Top = 168
          Width = 100
          Height = 120
          Caption = 'WEP Key :'
          Items.Strings = ('Key 1' 'Key 2' 'Key 3' 'Key 4')
          ItemIndex = 0
          OnClick = rgpWEPKEYClick
        end
        object edtKey1: TEdit
          Left = 120
          Top = 184
          Width = 270
          Height = 21
          MaxLength = 26
          OnChange = edtKey1Change
          OnKeyPress = edtKey1KeyPress
        end
        object edtKey2: TEdit
          Left = 120
          Top = 210
          Width = 270
          Height = 21
          MaxLength = 26
          OnChange = edtKey2Change
          OnKeyPress = edtKey2KeyPress
        end
        object edtKey3: TEdit
          Left = 120
          Top = 236
          Width = 270
          Height = 21
          MaxLength = 26
          OnChange = edtKey3Change
          OnKeyPress = edtKey3KeyPress
        end
        object edtKey4: TEdit
          Left = 120
          Top = 262
          Width = 270
          Height = 21
          MaxLength = 26
          OnChange = edtKey4Change
          OnKeyPress = edtKey4KeyPress
        end
      end
    end
    object gbxConfAccessControl: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      OnMouseMove = gbxConfAccessControlMouseMove
      object lblConfAC: TLabel
        Left = 44
        Top = 30
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'Access Control'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblConfSdAC: TLabel
        Left = 44
        Top = 60
        Width = 400
        Height = 270
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlConfBGAC: TPanel
        Left = 44
        Top = 60
        Width = 400
        Height = 270
        BevelOuter = bvNone
        OnMouseMove = pnlConfBGACMouseMove
        object rgpAccessControl: TRadioGroup
          Left = 10
          Top = 8
          Width = 380
          Height = 40
          Caption = 'Access Control'
          Columns = 3
          Items.Strings = ('Open' 'Allow' 'Deny')
          ItemIndex = 0
          OnClick = rgpAccessControlClick
        end
        object lblAccessList: TLabel
          Left = 12
          Top = 58
          Caption = 'MAC Address List:'
        end
        object lvwAccessControl: TListView
          Left = 10
          Top = 75
          Width = 250
          Height = 150
          ViewStyle = vsReport
          ReadOnly = True
          RowSelect = True
          GridLines = True
          HideSelection = False
        end
        object metMac: TEdit
          Left = 270
          Top = 75
          Width = 120
          Height = 21
          CharCase = ecUpperCase
          MaxLength = 17
          OnKeyPress = metMacKeyPress
        end
        object btnAddMAC: TBitBtn
          Left = 270
          Top = 106
          Width = 120
          Height = 34
          Caption = 'Add'
          OnClick = btnAddMACClick
        end
        object btnDeleteMAC: TBitBtn
          Left = 270
          Top = 148
          Width = 120
          Height = 34
          Caption = 'Delete'
          OnClick = btnDeleteMACClick
        end
        object lblConfHint: TLabel
          Left = 12
          Top = 233
          Width = 376
          Height = 30
          AutoSize = False
          WordWrap = True
        end
      end
    end
    object gbxConfLog: TGroupBox
      Width = 488
      Height = 400
      Visible = False
        object lblConfSystemSttings: TLabel
        Left = 44
        Top = 30
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'Settings File'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblShadow11: TLabel
        Left = 44
        Top = 60
        Width = 400
        Height = 185
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlbackground3: TPanel
        Left = 44
        Top = 60
        Width = 400
        Height = 185
        BevelInner = bvRaised
        BevelOuter = bvNone
        object lblConfSaveSettings: TLabel
          Left = 12
          Top = 12
          Caption = 'Save the settings of the device to a file:'
        end
        object btnSaveSettings: TBitBtn
          Left = 12
          Top = 32
          Width = 110
          Height = 34
          Caption = 'Save...'
          OnClick = btnSaveSettingsClick
        end
        object pbrParameterLog: TProgressBar
          Left = 135
          Top = 41
          Width = 253
          Height = 16
          Min = 0
          Max = 100
        end
        object lblConfLoadSettings: TLabel
          Left = 12
          Top = 84
          Caption = 'Load the settings of the device from a file:'
        end
        object edtLoadDir: TEdit
          Left = 12
          Top = 104
          Width = 266
          Height = 21
        end
        object btnBrowseFile: TBitBtn
          Left = 288
          Top = 100
          Width = 100
          Height = 28
          Caption = 'Browse...'
          OnClick = btnBrowseFileClick
        end
        object btnLoadSettings: TBitBtn
          Left = 12
          Top = 138
          Width = 110
          Height = 34
          Caption = 'Load'
          OnClick = btnLoadSettingsClick
        end
      end
    end
    object gbxConfAdvanced: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      OnMouseMove = gbxConfAdvancedMouseMove
      object labConfAdv1: TLabel
        Left = 44
        Top = 30
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'Advanced Settings'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblConfSDParam: TLabel
        Left = 44
        Top = 60
        Width = 400
        Height = 165
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlConfBGParam: TPanel
        Left = 44
        Top = 60
        Width = 400
        Height = 165
        BevelOuter = bvNone
        OnMouseMove = pnlConfBGParamMouseMove
        object labRTS: TLabel
          Left = 5
          Top = 10
          Width = 160
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'RTS Threshold:'
        end
        object edtRTS: TEdit
          Left = 170
          Top = 10
          Width = 60
          Height = 21
          MaxLength = 4
          OnChange = ChangeConfig
        end
        object labRTSUnit: TLabel
          Left = 238
          Top = 10
          Width = 150
          Height = 21
          AutoSize = False
          Layout = tlCenter
          Caption = '(0-2347)'
        end
        object labFrag: TLabel
          Left = 5
          Top = 35
          Width = 160
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Fragmentation Threshold:'
        end
        object edtFrag: TEdit
          Left = 170
          Top = 35
          Width = 60
          Height = 21
          MaxLength = 4
          OnChange = ChangeConfig
        end
        object labFragUnit: TLabel
          Left = 238
          Top = 35
          Width = 150
          Height = 21
          AutoSize = False
          Layout = tlCenter
          Caption = '(256-2346)'
        end
        object labDTIM: TLabel
          Left = 5
          Top = 60
          Width = 160
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'DTIM Period:'
        end
        object edtDTIM: TEdit
          Left = 170
          Top = 60
          Width = 60
          Height = 21
          MaxLength = 3
          OnChange = ChangeConfig
        end
        object labDTIMUnit: TLabel
          Left = 238
          Top = 60
          Width = 150
          Height = 21
          AutoSize = False
          Layout = tlCenter
          Caption = '(1-255)'
        end
        object labBeacon: TLabel
          Left = 5
          Top = 85
          Width = 160
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Beacon Interval:'
        end
        object edtBeacon: TEdit
          Left = 170
          Top = 85
          Width = 60
          Height = 21
          MaxLength = 5
          OnChange = ChangeConfig
        end
        object labBeaconUint: TLabel
          Left = 238
          Top = 85
          Width = 150
          Height = 21
          AutoSize = False
          Layout = tlCenter
          Caption = 'ms (1-65535)'
        end
        object labPreamble: TLabel
          Left = 5
          Top = 110
          Width = 160
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Preamble:'
        end
        object cbxPreamble: TComboBox
          Left = 170
          Top = 110
          Width = 100
          Height = 21
          Style = csDropDownList
          Items.Strings = ('Long' 'Short' 'Auto')
          OnChange = ChangeConfig
        end
        object ckbProtect: TCheckBox
          Left = 170
          Top = 137
          Width = 200
          Height = 17
          Caption = '802.11g Protection'
          OnClick = ChangeConfig
        end
      end
      object labHiddenAP: TLabel
        Left = 44
        Top = 240
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'Hidden Access Point'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
        Visible = False
      end
      object labConfSDHiddenAP: TLabel
        Left = 44
        Top = 260
        Width = 400
        Height = 35
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
        Visible = False
      end
      object pnlConfBGHiddenAP: TPanel
        Left = 44
        Top = 260
        Width = 400
        Height = 35
        BevelOuter = bvNone
        Visible = False
        OnMouseMove = pnlConfBGHiddenAPMouseMove
        object ckbHiddenAP: TCheckBox
          Left = 20
          Top = 9
          Width = 250
          Height = 17
          Caption = 'Hide the ESSID'
          OnClick = ChangeConfig
        end
      end
      object labAnyIP: TLabel
        Left = 44
        Top = 305
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'Any IP'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
        Visible = False
      end
      object lblConfSDAnyip: TLabel
        Left = 44
        Top = 325
        Width = 400
        Height = 60
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
        Visible = False
      end
      object pnlConfBGAnyip: TPanel
        Left = 44
        Top = 325
        Width = 400
        Height = 60
        BevelOuter = bvNone
        Visible = False
        OnMouseMove = pnlConfBGAnyipMouseMove
        object ckbAnyIP: TCheckBox
          Left = 20
          Top = 8
          Width = 250
          Height = 17
          Caption = 'Accept Any IP Address'
          OnClick = ckbAnyIPClick
        end
        object labDNSAddress: TLabel
          Left = 5
          Top = 32
          Width = 160
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'DNS Server:'
        end
        object edtDNSAddress: TMaskEdit
          Left = 170
          Top = 32
          Width = 120
          Height = 21
          EditMask = '999.999.999.999;1; '
          MaxLength = 15
          OnChange = ChangeConfig
        end
      end
    end
    object gbxTcpIpGen: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      OnMouseMove = gbxTcpIpGenMouseMove
      object lblTCPIP: TLabel
        Left = 44
        Top = 30
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'TCP/IP'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblTcpipSdGen: TLabel
        Left = 44
        Top = 60
        Width = 400
        Height = 160
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlTcpipBGGen: TPanel
        Left = 44
        Top = 60
        Width = 400
        Height = 160
        BevelOuter = bvNone
        OnMouseMove = pnlTcpipBGGenMouseMove
        object rgpDHCP: TRadioGroup
          Left = 10
          Top = 8
          Width = 380
          Height = 40
          Caption = 'DHCP Client'
          Columns = 2
          Items.Strings = ('Enable' 'Disable')
          ItemIndex = 1
          OnClick = rgpDHCPClick
        end
        object lblTcpIpAddress: TLabel
          Left = 5
          Top = 65
          Width = 110
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'IP Address:'
        end
        object metIpAddress1: TMaskEdit
          Left = 125
          Top = 65
          Width = 125
          Height = 21
          Color = clMenu
          Enabled = False
          TabStop = False
          EditMask = '999.999.999.999;1; '
          MaxLength = 15
          OnChange = metIpAddress1Change
        end
        object metIpAddress2: TMaskEdit
          Left = 262
          Top = 65
          Width = 125
          Height = 21
          EditMask = '999.999.999.999;1; '
          MaxLength = 15
          OnChange = metIpAddress2Change
          OnKeyPress = metIpAddress2KeyPress
        end
        object lblTcpIpSubnetMask: TLabel
          Left = 5
          Top = 95
          Width = 110
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Subnet Mask:'
        end
        object metSubnetMask1: TMaskEdit
          Left = 125
          Top = 95
          Width = 125
          Height = 21
          Color = clMenu
          Enabled = False
          TabStop = False
          EditMask = '999.999.999.999;1; '
          MaxLength = 15
          OnChange = metSubnetMask1Change
        end
        object metSubnetMask2: TMaskEdit
          Left = 262
          Top = 95
          Width = 125
          Height = 21
          EditMask = '999.999.999.999;1; '
          MaxLength = 15
          OnChange = metSubnetMask2Change
          OnKeyPress = metSubnetMask2KeyPress
        end
        object lblTcpIpGateway: TLabel
          Left = 5
          Top = 125
          Width = 110
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Gateway:'
        end
        object metGateway1: TMaskEdit
          Left = 125
          Top = 125
          Width = 125
          Height = 21
          Color = clMenu
          Enabled = False
          TabStop = False
          EditMask = '999.999.999.999;1; '
          MaxLength = 15
          OnChange = metGateway1Change
        end
        object metGateway2: TMaskEdit
          Left = 262
          Top = 125
          Width = 125
          Height = 21
          EditMask = '999.999.999.999;1; '
          MaxLength = 15
          OnChange = metGateway2Change
        end
      end
    end
    object gbxStatGen: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      object lvwStation: TListView
        Align = alClient
        ViewStyle = vsReport
        ReadOnly = True
        RowSelect = True
        GridLines = True
        OnColumnClick = lvwApBrowserColumnClick
      end
      object gbxStaion: TGroupBox
        Height = 55
        Align = alBottom
        object lblStatEthOutPkt: TLabel
          Left = 12
          Top = 14
          Caption = 'Ethernet Packets Sent:'
          Visible = False
        end
        object lblEthInPkt: TLabel
          Left = 170
          Top = 32
          Visible = False
        end
        object lblStatEthInPkt: TLabel
          Left = 12
          Top = 32
          Caption = 'Ethernet Packets Received:'
          Visible = False
        end
        object lblEthOutPkt: TLabel
          Left = 170
          Top = 14
          Visible = False
        end
        object bbnStaRefresh: TBitBtn
          Left = 360
          Top = 14
          Width = 110
          Height = 34
          Caption = 'Refresh'
          OnClick = bbnStaRefreshClick
        end
      end
    end
    object gbxStatApBrowser: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      object lvwApBrowser: TListView
        Align = alClient
        ViewStyle = vsReport
        ReadOnly = True
        RowSelect = True
        GridLines = True
        OnColumnClick = lvwApBrowserColumnClick
        OnClick = lvwApBrowserClick
        OnSelectItem = lvwApBrowserSelectItem
      end
      object gbxApBrowser: TGroupBox
        Height = 55
        Align = alBottom
        object btnRefresh: TBitBtn
          Left = 120
          Top = 14
          Width = 110
          Height = 34
          Caption = 'Refresh'
          OnClick = btnRefreshClick
        end
        object btnConnect: TBitBtn
          Left = 250
          Top = 14
          Width = 110
          Height = 34
          Caption = 'Connect'
          Enabled = False
          OnClick = btnConnectClick
        end
      end
    end
    object gbxFwUpgrade: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      OnMouseMove = gbxFwUpgradeMouseMove
      object lblUpgrade: TLabel
        Left = 44
        Top = 30
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'Firmware Upgrade'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblFwSdUpgrade: TLabel
        Left = 44
        Top = 60
        Width = 400
        Height = 125
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlFwBGUpgrade: TPanel
        Left = 44
        Top = 60
        Width = 400
        Height = 125
        BevelOuter = bvNone
        OnMouseMove = pnlFwBGUpgradeMouseMove
        object lblFwFileName: TLabel
          Left = 12
          Top = 14
          Caption = 'Firmware File:'
        end
        object edtFileDIR: TEdit
          Left = 12
          Top = 34
          Width = 266
          Height = 21
        end
        object bbnOpenFile: TBitBtn
          Left = 288
          Top = 30
          Width = 100
          Height = 28
          Caption = 'Open...'
          OnClick = bbnOpenFileClick
        end
        object bbnGo: TBitBtn
          Left = 12
          Top = 74
          Width = 110
          Height = 34
          Caption = 'Go'
          OnClick = bbnGoClick
        end
        object pbrUpgrade: TProgressBar
          Left = 135
          Top = 83
          Width = 253
          Height = 16
          Min = 0
          Max = 100
        end
      end
    end
    object gbxAdPassword: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      OnMouseMove = gbxAdPasswordMouseMove
      object lblConfPassword: TLabel
        Left = 44
        Top = 30
        Width = 400
        Height = 18
        AutoSize = False
        Caption = 'Administrator Password'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblConfSdAdmin: TLabel
        Left = 44
        Top = 60
        Width = 400
        Height = 80
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlConfBGAdmin: TPanel
        Left = 44
        Top = 60
        Width = 400
        Height = 80
        BevelOuter = bvNone
        OnMouseMove = pnlConfBGAdminMouseMove
        object lblConfNewPassowrd: TLabel
          Left = 5
          Top = 15
          Width = 140
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'New Password:'
        end
        object edtNewPassword: TEdit
          Left = 150
          Top = 15
          Width = 200
          Height = 21
          MaxLength = 32
          PasswordChar = '*'
          OnChange = edtNewPasswordChange
        end
        object cblConfConfirmPassword: TLabel
          Left = 5
          Top = 45
          Width = 140
          Height = 21
          AutoSize = False
          Alignment = taRightJustify
          Layout = tlCenter
          Caption = 'Confirm Password:'
        end
        object edtConfirm: TEdit
          Left = 150
          Top = 45
          Width = 200
          Height = 21
          MaxLength = 32
          PasswordChar = '*'
        end
      end
    end
    object gbxLogout: TGroupBox
      Width = 488
      Height = 400
      Visible = False
      OnMouseMove = gbxLogoutMouseMove
      object lblLogoutCap: TLabel
        Left = 64
        Top = 30
        Width = 360
        Height = 18
        AutoSize = False
        Caption = 'Logout'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblLogoutSd: TLabel
        Left = 66
        Top = 62
        Width = 360
        Height = 130
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlLogout: TPanel
        Left = 64
        Top = 60
        Width = 360
        Height = 130
        BevelInner = bvRaised
        BevelOuter = bvNone
        OnMouseMove = pnlLogoutMouseMove
        object lblLogout: TLabel
          Left = 20
          Top = 18
          Width = 320
          Height = 48
          AutoSize = False
          Alignment = taCenter
          Layout = tlCenter
          WordWrap = True
          Font.Color = clRed
          Font.Style = [fsBold]
        end
        object bbnOK: TBitBtn
          Left = 60
          Top = 80
          Width = 110
          Height = 34
          Caption = 'Yes'
          Default = True
          ModalResult = 6
          OnClick = bbnOKClick
        end
        object bbnCancel: TBitBtn
          Left = 190
          Top = 80
          Width = 110
          Height = 34
          Caption = 'No'
          Cancel = True
          OnClick = bbnCancelClick
        end
      end
    end
  end
  object kq642ImageList: TImageList
    Width = 16
    Height = 16
    Bitmap = file 'images/tree_kq642.png'
  end
  object kq642BtnImageList: TImageList
    Width = 26
    Height = 26
    Bitmap = file 'images/button_glyphs.png'
  end
  object odgFirewareFile: TOpenDialog
  end
  object odgParameterLog: TOpenDialog
  end
  object sdgParameterLog: TSaveDialog
  end
  object HeartTimer: TTimer
    Enabled = False
    Interval = 1000
    OnTimer = HeartTimerTimer
  end
end
