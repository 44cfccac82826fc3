// form_renderer: renders a stored window description to a PNG, offscreen,
// so that a window can be looked at as a user would see it.
//
//   form_renderer --resource MessageForm.dfm --output message.png
//   form_renderer --file my_form.dfm --output my_form.png [--no-frame]
//
// Handlers named by the description are not bound: the picture shows the
// window as its description leaves it, before any handler has run.
#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "tools/form_renderer/window_frame.h"
#include "vcl/core/exception.h"
#include "vcl/forms/application.h"
#include "vcl/loader/form_loader.h"
#include "vcl/resources/embedded_resources.h"

namespace {

QByteArray descriptionText;
QString descriptionName;

// A form of no class of its own: the description alone.
class RenderedForm : public vcl::TForm {
 public:
  explicit RenderedForm(vcl::TComponent* owner) : vcl::TForm(owner) {
    vcl::LoadOptions options;
    options.ignoreMissingHandlers = true;
    vcl::LoadFormFromText(this,
                          std::string_view(descriptionText.constData(), descriptionText.size()),
                          vcl::NoBinding(), descriptionName, options);
  }
};

int Fail(const QString& message) {
  std::fprintf(stderr, "form_renderer: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  vcl::TApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Renders a stored window description to a PNG file.");
  parser.addHelpOption();
  parser.addOption({"resource", "An embedded description (MessageForm.dfm).", "name"});
  parser.addOption({"file", "A description file.", "path"});
  parser.addOption({"output", "The PNG file to write.", "path"});
  parser.addOption({"no-frame", "Leave out the title bar and border."});
  parser.process(QCoreApplication::arguments());

  if (parser.isSet("resource") == parser.isSet("file")) {
    return Fail("give either --resource or --file");
  }
  if (!parser.isSet("output")) return Fail("give --output");
  if (parser.isSet("resource")) {
    descriptionName = parser.value("resource");
    const auto bytes = vcl::FindEmbeddedResource(descriptionName.toStdString());
    if (!bytes) return Fail(QStringLiteral("no embedded description %1").arg(descriptionName));
    descriptionText = QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
  } else {
    descriptionName = parser.value("file");
    QFile file(descriptionName);
    if (!file.open(QIODevice::ReadOnly))
      return Fail(QStringLiteral("cannot read %1").arg(descriptionName));
    descriptionText = file.readAll();
  }

  try {
    RenderedForm* form = vcl::CreateForm<RenderedForm>(nullptr);
    if (!form->Visible()) form->Show();
    for (int i = 0; i < 5; ++i) application.ProcessMessages();
    QImage picture = form->Widget()->grab().toImage();
    if (!parser.isSet("no-frame"))
      picture = FrameWindow(picture, form->Caption(), form->BorderStyle());
    if (!picture.save(parser.value("output"), "PNG")) {
      return Fail(QStringLiteral("cannot write %1").arg(parser.value("output")));
    }
    vcl::Free(form);
  } catch (const vcl::Exception& e) {
    return Fail(e.Message());
  }
  return 0;
}
