object Password: TPassword
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientWidth = 397
  ClientHeight = 188
  Position = poScreenCenter
  OnClose = FormClose
  OnShow = FormShow
  object Panel1: TPanel
    Align = alClient
    object GroupBox1: TGroupBox
      Left = 14
      Top = 15
      Width = 371
      Height = 130
      object Image1: TImage
        Left = 38
        Top = 15
        Width = 32
        Height = 32
        Picture.Data = file 'icons/login.ico'
      end
      object Label2: TLabel
        Left = 78
        Top = 22
        Width = 283
        Height = 13
        AutoSize = False
      end
      object Label3: TLabel
        Left = 30
        Top = 45
        Width = 312
        Height = 40
        AutoSize = False
        WordWrap = True
      end
      object Label1: TLabel
        Left = 30
        Top = 91
      end
      object Edit1: TEdit
        Left = 112
        Top = 89
        Width = 222
        Height = 21
        MaxLength = 32
        PasswordChar = '*'
      end
    end
    object BitBtn1: TBitBtn
      Left = 97
      Top = 152
      Width = 80
      Height = 30
      Default = True
      OnClick = BitBtn1Click
    end
    object BitBtn2: TBitBtn
      Left = 225
      Top = 152
      Width = 80
      Height = 30
      Cancel = True
      ModalResult = 2
      OnClick = BitBtn2Click
    end
  end
end
