object UInterface: TUInterface
  Left = 0
  Top = 0
  Caption = 'utility interface'
  ClientWidth = 200
  ClientHeight = 100
  object PollingPkt: TTimer
    Enabled = False
    Interval = 10
    OnTimer = PollingPktTimer
  end
end
