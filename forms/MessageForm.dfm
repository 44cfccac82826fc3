object MessageForm: TMessageForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientWidth = 375
  ClientHeight = 158
  Icon.Data = file 'icons/message.ico'
  OnCreate = FormCreate
  OnShow = FormShow
  object pnlImage: TPanel
    Height = 41
    Align = alTop
    BevelOuter = bvNone
    object ImageVL: TImage
      Align = alClient
      Stretch = True
      Transparent = True
      Picture.Data = file 'pictures/message_banner.jpg'
    end
  end
  object MessagePanel: TPanel
    Top = 41
    Height = 80
    Align = alTop
    BevelInner = bvRaised
    BevelOuter = bvLowered
    object pnlInPnl: TPanel
      Left = 16
      Top = 2
      Width = 345
      Height = 76
      BevelOuter = bvNone
      object Label1: TLabel
        Align = alClient
        Alignment = taCenter
        AutoSize = False
        Layout = tlCenter
        WordWrap = True
        Font.Name = 'MS Sans Serif'
        Font.Height = -11
      end
    end
  end
  object BitBtn2: TBitBtn
    Left = 250
    Top = 125
    Width = 80
    Height = 30
    Cancel = True
    OnClick = BitBtn2Click
  end
  object BitBtn1: TBitBtn
    Left = 150
    Top = 125
    Width = 80
    Height = 30
    Default = True
    Cancel = True
    ModalResult = 1
    OnClick = BitBtn1Click
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 2000
    OnTimer = Timer1Timer
  end
end
