// A configuration window in small: title bar, tree pane, splitter, one page
// of blocks with their shadow labels, bottom buttons and a status bar.
object ConfigSample: TForm
  Caption = 'KQ640+ Configuration'
  ClientWidth = 641
  ClientHeight = 480
  BorderWidth = 2
  Position = poDesktopCenter
  object pnlTitle: TPanel
    Align = alTop
    AutoSize = True
    BevelOuter = bvNone
    object lblCaption: TLabel
      Left = 50
      Top = 4
      Width = 250
      Height = 30
      AutoSize = False
      Alignment = taRightJustify
      Caption = 'Configuration : '
      Font.Height = 25
      Font.Style = [fsBold]
    end
    object lblSubCaption: TLabel
      Left = 300
      Top = 4
      Width = 250
      Height = 30
      AutoSize = False
      Caption = 'General'
      Font.Height = 25
      Font.Style = [fsBold]
    end
  end
  object sbrConfig: TStatusBar
    Top = 456
    Height = 24
    SimplePanel = True
    SimpleText = 'Configuration/General'
  end
  object pnlBottom: TPanel
    Top = 400
    Height = 57
    Align = alBottom
    BevelOuter = bvNone
    object bbnApply: TBitBtn
      Left = 200
      Top = 14
      Width = 90
      Height = 32
      Caption = '&Apply'
      Enabled = False
    end
    object bbnDefault: TBitBtn
      Left = 310
      Top = 14
      Width = 90
      Height = 32
      Caption = 'Default'
    end
  end
  object pnlTreeviewBG: TPanel
    Width = 153
    Align = alLeft
    BevelOuter = bvNone
    object tvwConfig: TTreeView
      Height = 300
      Align = alBottom
      AutoExpand = True
      Indent = 19
      Font.Height = 16
      Images = treeImages
      Items = <
        item
          Text = 'Information'
          ImageIndex = 1
          SelectedIndex = 0
          Nodes = <
            item
              Text = 'General'
              ImageIndex = 2
              SelectedIndex = 0
            end>
        end
        item
          Text = 'Configuration'
          ImageIndex = 3
          SelectedIndex = 0
          Nodes = <
            item
              Text = 'General'
              ImageIndex = 4
              SelectedIndex = 0
            end
            item
              Text = 'Encryption'
              ImageIndex = 5
              SelectedIndex = 0
            end>
        end
        item
          Text = 'Logout'
          ImageIndex = 15
          SelectedIndex = 0
        end>
    end
  end
  object slrConfig: TSplitter
    Left = 153
    Width = 1
  end
  object MainScrollBox: TScrollBox
    Align = alClient
    BorderStyle = bsNone
    object gbxConfGen: TGroupBox
      Align = alClient
      object lblConfGenCap1: TLabel
        Left = 40
        Top = 20
        Caption = 'General'
        Font.Height = 15
        Font.Color = clBlue
        Font.Style = [fsBold]
      end
      object lblConfSdGen: TLabel
        Left = 45
        Top = 45
        Width = 400
        Height = 60
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlConfBGGen: TPanel
        Left = 40
        Top = 40
        Width = 400
        Height = 60
        BevelOuter = bvNone
        BevelInner = bvRaised
        object lblConfApName: TLabel
          Left = 16
          Top = 22
          Caption = 'Device name'
        end
        object edtApName: TEdit
          Left = 150
          Top = 18
          Width = 200
          MaxLength = 32
          Text = 'office-ap'
        end
      end
      object lblConfSdIEEE: TLabel
        Left = 40
        Top = 130
        Width = 400
        Height = 150
        AutoSize = False
        Color = clAppWorkSpace
        ParentColor = False
      end
      object pnlConfBGIEEE: TPanel
        Left = 40
        Top = 130
        Width = 400
        Height = 150
        BevelOuter = bvNone
        object lblMode: TLabel
          Left = 16
          Top = 14
          Caption = 'Wireless mode'
        end
        object cbxWirelessMode: TComboBox
          Left = 150
          Top = 10
          Width = 200
          Style = csDropDownList
          Items.Strings = ('Access point' 'Station')
          ItemIndex = 0
        end
        object lblIp: TLabel
          Left = 16
          Top = 44
          Caption = 'Trap server'
        end
        object edtTrapServer: TMaskEdit
          Left = 150
          Top = 40
          Width = 120
          EditMask = '999.999.999.999;1; '
          MaxLength = 15
          Text = '192.168.1.1'
        end
        object ckbSNMP: TCheckBox
          Left = 16
          Top = 72
          Width = 150
          Caption = 'Enable SNMP'
          Checked = True
        end
        object rgpKeyFormat: TRadioGroup
          Left = 16
          Top = 94
          Width = 334
          Height = 48
          Caption = 'Key format'
          Columns = 2
          Items.Strings = ('ASCII' 'HEX')
          ItemIndex = 0
        end
      end
      object pbrConfLinkquality: TProgressBar
        Left = 40
        Top = 300
        Width = 400
        Height = 16
        Position = 60
      end
    end
  end
  object treeImages: TImageList
    Width = 16
    Height = 16
    Bitmap = file 'images/tree_kq640.png'
  end
end
