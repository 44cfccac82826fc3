// The configuration window of the KQ642: the form alone for now; its pages
// are laid out by the configuration window's own description later.
object fmKQ642: TfmKQ642
  ClientWidth = 641
  ClientHeight = 519
  BorderWidth = 2
  Caption = 'KQ642'
  Position = poDesktopCenter
  Visible = False
end
