object SplashForm: TSplashForm
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsNone
  ClientWidth = 499
  ClientHeight = 362
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  object SplashPanel: TPanel
    Align = alClient
    object SplashImage: TImage
      Align = alClient
      Center = True
      Transparent = True
      Picture.Data = file 'pictures/splash.jpg'
    end
  end
  object SplashTimer: TTimer
    Interval = 1000
    OnTimer = SplashTimerTimer
  end
  object UpgradeTimer: TTimer
    Enabled = False
    Interval = 2000
  end
end
