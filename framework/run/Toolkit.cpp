// The toolkit's application object and its shared look.
#include "framework/run/Toolkit.h"

#include "framework/controls/TextWidgetSeal.h"
#include "framework/transfer/X11ClipboardWatch.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>

#include "framework/drawing/QtValues.h"
#include "framework/windows/Window.h"

namespace fw::detail {

namespace {

class ToolkitApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const QuitInProgress&) {
      return false;  // a handler stopped short by the quit: nothing to tell
    } catch (...) {
      ReportUncaughtException(std::current_exception(), "an event handler");
      return false;
    }
  }
};

}  // namespace

// Qt's French translations from the system's translations folder (Debian's
// qt6-translations-l10n). Without them Qt's dialogs stay in English; the
// program still runs.
static void InstallFrenchTranslations(QApplication* app) {
  auto* translator = new QTranslator(app);
  if (translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    qWarning("Qt's French translations (qtbase_fr.qm) were not found: Qt's dialogs will be in English");
    delete translator;
  }
}

QApplication* CreateToolkit(int& argc, char** argv) {
  auto* app = new ToolkitApplication(argc, argv);
  InstallFrenchTranslations(app);
  // Whether another program's clipboard offers text is known before the
  // first menu opens.
  StartX11ClipboardWatch();
  // No widget made from now on waits for another program's text.
  SealTextWidgets(*app);
  return app;
}

void ReportUncaughtException(const std::exception_ptr& error, const char* where) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    qWarning("Unhandled exception ended %s: %s", where, e.what());
  } catch (...) {
    qWarning("Unhandled exception of unknown type ended %s", where);
  }
}

void PrepareToolkitEnvironment() {
  if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

void SetUpToolkitLook() {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  // The style's own palette: a dark desktop theme must not change our colours.
  QApplication::setPalette(QApplication::style()->standardPalette());
  QFont font;
  // The layouts were drawn for a narrow interface font: the list columns
  // (50 pixels for a code of six digits) need one with narrow figures.
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Sans Serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kDefaultTextPixels);
  QApplication::setFont(font);
  QToolTip::setFont(font);
}

}  // namespace fw::detail
