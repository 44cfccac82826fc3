object AboutBox: TAboutBox
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientWidth = 342
  ClientHeight = 190
  Position = poScreenCenter
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 329
    Height = 137
    BevelInner = bvRaised
    BevelOuter = bvLowered
    object ProgramIcon: TImage
      Left = 32
      Top = 24
      AutoSize = True
      Picture.Data = file 'icons/application.ico'
    end
    object lblProductName: TLabel
      Left = 75
      Top = 40
      Width = 179
      Height = 13
      Alignment = taCenter
      AutoSize = False
    end
    object lblVersion: TLabel
      Left = 94
      Top = 67
      Width = 141
      Height = 13
      Alignment = taCenter
      AutoSize = False
    end
    object lblCopyright: TLabel
      Left = 85
      Top = 93
      Width = 158
      Height = 13
      Alignment = taCenter
      AutoSize = False
    end
    object lblComments: TLabel
      Left = 8
      Top = 112
      Visible = False
    end
  end
  object OKButton: TButton
    Left = 127
    Top = 156
    Width = 75
    Height = 25
    Default = True
    ModalResult = 1
  end
end
