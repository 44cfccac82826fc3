// The configuration window of the KQ640 family: the form alone for now; its
// pages are laid out by the configuration window's own description later.
object fmKQ640Plus: TfmKQ640Plus
  Width = 653
  Height = 550
  BorderWidth = 2
  Caption = 'KQ640'
  Position = poDesktopCenter
  Visible = False
end
