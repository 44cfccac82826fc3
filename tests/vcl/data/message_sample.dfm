// A message window laid out as the program's one, for looking at the layer.
object MessageSample: TForm
  Caption = 'Message'
  ClientWidth = 375
  ClientHeight = 158
  BorderStyle = bsDialog
  Position = poScreenCenter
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
        Caption = 'The settings were stored.' + #10 + 'The device restarts now.'
        Font.Name = 'MS Sans Serif'
        Font.Height = -11
      end
    end
  end
  object BitBtn2: TBitBtn
    Left = 220
    Top = 125
    Width = 80
    Height = 30
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
  end
  object BitBtn1: TBitBtn
    Left = 80
    Top = 125
    Width = 80
    Height = 30
    Caption = 'OK'
    Default = True
    Cancel = True
    ModalResult = 1
  end
end
