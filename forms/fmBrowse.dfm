// The main window: the list of the devices found, the search animation over
// it, the status line, the menus and the notification icon's popup menu.
// Captions are set at run time from the language file.
object fmBrowse: TfmBrowse
  Left = 0
  Top = 0
  Width = 397
  Height = 357
  Caption = 'Velmora'
  Position = poScreenCenter
  Visible = True
  Menu = MainMenu1
  PopupMenu = PopupMenu1
  Icon.Data = file 'icons/application.ico'
  OnCreate = FormCreate
  OnShow = FormShow
  OnResize = FormResize
  OnClose = FormClose
  OnDestroy = FormDestroy
  object StatusBar1: TStatusBar
    Height = 24
    Align = alBottom
    SimplePanel = True
  end
  object Panel2: TPanel
    Align = alClient
    BevelOuter = bvNone
    object ServerList: TListView
      Align = alClient
      ReadOnly = True
      RowSelect = True
      HideSelection = False
      ColumnClick = False
      LargeImages = ImageList1
      SmallImages = ImageList2
      StateImages = ImageList2
      OnDblClick = ServerListDblClick
      OnKeyPress = ServerListKeyPress
    end
    object Animate1: TAnimate
      Left = 150
      Top = 150
      Width = 80
      Height = 50
      CommonAVI = aviFindFolder
      StopFrame = 29
      Color = clWhite
      Active = False
    end
  end
  object LIAPP_Timer: TTimer
    Enabled = False
    Interval = 1000
    OnTimer = LIAPP_TimerTimer
  end
  object DeviceStatusTimer: TTimer
    Enabled = False
    Interval = 5000
    OnTimer = DeviceStatusTimerTimer
  end
  object ImageList1: TImageList
    Width = 32
    Height = 32
    Bitmap = file 'images/devices_large.png'
  end
  object ImageList2: TImageList
    Width = 16
    Height = 16
    Bitmap = file 'images/devices_small.png'
  end
  object iltMenu: TImageList
    Width = 16
    Height = 16
    Bitmap = file 'images/menu.png'
  end
  object MainMenu1: TMainMenu
    object file: TMenuItem
      Caption = 'File'
      ShortCut = 'Ctrl+F'
      object bbrow: TMenuItem
        Caption = 'Search Devices'
        ShortCut = 'Ctrl+B'
        OnClick = bbrowClick
      end
      object open: TMenuItem
        Caption = 'Open Device'
        ShortCut = 'Ctrl+O'
        OnClick = openClick
      end
      object sep: TMenuItem
        Caption = '-'
        ShortCut = 'Ctrl+Shift+M'
        OnClick = sepClick
      end
      object quit: TMenuItem
        Caption = 'Exit'
        ShortCut = 'Ctrl+X'
        OnClick = quitClick
      end
      object sepAni: TMenuItem
        Caption = '-'
        ShortCut = 'Ctrl+Shift+A'
        OnClick = sepAniClick
      end
    end
    object view: TMenuItem
      Caption = 'View'
      ShortCut = 'Ctrl+V'
      object lar: TMenuItem
        Caption = 'Large Icons'
        ShortCut = 'Ctrl+G'
        OnClick = larClick
      end
      object sm: TMenuItem
        Caption = 'Small Icons'
        ShortCut = 'Ctrl+M'
        OnClick = smClick
      end
      object list: TMenuItem
        Caption = 'List'
        ShortCut = 'Ctrl+L'
        OnClick = listClick
      end
      object detail: TMenuItem
        Caption = 'Details'
        ShortCut = 'Ctrl+D'
        OnClick = detailClick
      end
      object sep2: TMenuItem
        Caption = '-'
        ShortCut = 'Ctrl+Shift+O'
        OnClick = sep2Click
      end
    end
    object Help: TMenuItem
      Caption = 'Help'
      object hhelp: TMenuItem
        Caption = 'Help'
        Visible = False
        OnClick = hhelpClick
      end
      object about: TMenuItem
        Caption = 'About'
        ShortCut = 'Ctrl+A'
        OnClick = aboutClick
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Alignment = paCenter
    OwnerDraw = True
    TrackButton = tbLeftButton
    Images = iltMenu
    MenuAnimation = [maTopToBottom]
    AutoHotkeys = maManual
    object ppmOpen: TMenuItem
      Caption = 'Open Device'
      Enabled = False
      Visible = False
    end
    object ppmSep1: TMenuItem
      Caption = '-'
      Visible = False
    end
    object ppmHelp: TMenuItem
      Caption = 'Help'
      Visible = False
      OnClick = ppmHelpClick
    end
    object ppmAbout: TMenuItem
      Caption = 'About'
      OnClick = ppmAboutClick
    end
    object ppmSep2: TMenuItem
      Caption = '-'
    end
    object ppmExit: TMenuItem
      Caption = 'Exit'
      AutoCheck = True
      OnClick = ppmExitClick
    end
  end
  object ApplicationEvents: TApplicationEvents
    OnMinimize = ApplicationEventsMinimize
    OnRestore = ApplicationEventsRestore
    OnDeactivate = ApplicationEventsDeactivate
  end
end
