// Dialogs, documents, addresses and scripts under tests: recorded, answered
// from the queues, and never waiting for a person.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>

#include "framework/run/Application.h"
#include "framework/transfer/Clipboard.h"
#include "framework/system/Dialogs.h"
#include "framework/system/System.h"
#include "framework/Testing.h"

namespace {

class Services : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static fw::Application app;
    app.RegisterFileType({"archive", ".vlk", "vlk", "Vlkq"});
  }
  void SetUp() override {
    fw::testing::TakeMessages();
    fw::testing::TakeFileDialogsShown();
  }
};

TEST_F(Services, MessagesAreRecordedAndUnansweredDialogsCancel) {
  fw::MsgBox("Le presse-papiers est vide.");
  EXPECT_FALSE(fw::MessageDialog("Enregistrer ?", "Oui", "Non"));
  fw::testing::QueueMessageDialogAnswer(true);
  EXPECT_TRUE(fw::MessageDialog("Supprimer ?", "Oui", "Non"));
  EXPECT_EQ(fw::testing::TakeMessages(),
            (std::vector<std::string>{"Le presse-papiers est vide.", "Enregistrer ?", "Supprimer ?"}));
  EXPECT_TRUE(fw::testing::TakeMessages().empty());
  EXPECT_EQ(fw::testing::PendingDialogAnswers(), 0);
}

TEST_F(Services, OpenDialogTakesItsQueuedAnswerOrCancels) {
  fw::testing::QueueOpenDialogAnswer(fw::FolderItem("/tmp/a.vlk"));
  fw::OpenDialogOptions options;
  options.Title = "Ouvrir";
  EXPECT_EQ(fw::ShowOpenDialog(options).Path(), "/tmp/a.vlk");
  EXPECT_TRUE(fw::ShowOpenDialog(options).IsNull());
  EXPECT_EQ(fw::testing::TakeFileDialogsShown(), (std::vector<std::string>{"open: Ouvrir", "open: Ouvrir"}));
}

TEST_F(Services, SaveDialogAddsTheTypesExtensionWhenTheNameLacksIt) {
  struct Case {
    const char* chosen;
    const char* expected;
  };
  const Case cases[] = {
      {"/tmp/res", "/tmp/res.vlk"},
      {"/tmp/res.vlk", "/tmp/res.vlk"},
      {"/tmp/res.VLK", "/tmp/res.VLK"},
      {"/tmp/R\xC3\xA9sultats 12.03", "/tmp/R\xC3\xA9sultats 12.03.vlk"},
  };
  for (const Case& c : cases) {
    fw::testing::QueueSaveDialogAnswer(fw::FolderItem(c.chosen));
    EXPECT_EQ(fw::GetSaveFolderItem("archive", "Sans titre").Path(), c.expected);
  }
  EXPECT_TRUE(fw::GetSaveFolderItem("archive", "Sans titre").IsNull());  // nothing queued: cancelled
}

// The toolkit's own save dialog, driven as a person does: a name typed
// without ".vlk" gets it before the dialog looks for an existing file, so an
// archive is never replaced without the question.
struct TypedName {
  const char* name;
  const char* typed;
  const char* existing;  // a file already there, or ""
  bool replace;          // the answer to the question, when asked
  bool expectAsked;
  const char* expected;  // file returned, relative to the folder; "" cancelled
};

void PrintTo(const TypedName& t, std::ostream* os) { *os << t.name; }

class SaveDialogTypedName : public ::testing::TestWithParam<TypedName> {
 protected:
  static void SetUpTestSuite() {
    static fw::Application app;
    app.RegisterFileType({"archive", ".vlk", "vlk", "Vlkq"});
  }
  void SetUp() override { fw::testing::UseRealFileDialogs(true); }
  void TearDown() override { fw::testing::UseRealFileDialogs(false); }
};

TEST_P(SaveDialogTypedName, ReplacingAnArchiveIsAlwaysAsked) {
  const TypedName& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString existing = dir.filePath(QString::fromUtf8(c.existing));
  if (*c.existing) {
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }

  bool typed = false, answered = false, asked = false;
  QString question;
  QTimer driver;
  driver.setInterval(10);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (asked) return;
      asked = true;
      question = box->text();
      QAbstractButton* b = box->button(c.replace ? QMessageBox::Yes : QMessageBox::No);
      ASSERT_NE(b, nullptr);
      QTimer::singleShot(0, b, [b] { b->click(); });
      answered = true;
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      if (answered && !c.replace) {
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        answered = false;
        return;
      }
      if (!typed) {
        typed = true;
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(dir.filePath(QString::fromUtf8(c.typed)));
      }
      // The Save button, pressed once per showing of the dialog.
      if (!dialog->property("pressed").toBool()) {
        dialog->setProperty("pressed", true);
        QTimer::singleShot(0, dialog, [dialog] {
          QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // the Save button
          dialog->setProperty("pressed", false);                              // shown again: pressed again
        });
      }
    }
  });
  driver.start();
  const fw::FolderItem chosen = fw::GetSaveFolderItem("archive", "Sans titre");
  driver.stop();

  EXPECT_EQ(asked, c.expectAsked) << question.toStdString();
  if (c.expectAsked) {
    EXPECT_TRUE(question.contains(QFileInfo(existing).fileName())) << question.toStdString();
  }
  if (*c.expected) {
    EXPECT_EQ(chosen.Path(), dir.filePath(QString::fromUtf8(c.expected)).toStdString());
  } else {
    EXPECT_TRUE(chosen.IsNull()) << chosen.Path();
  }
  if (*c.existing) {
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));  // the dialog itself writes nothing
  }
}

const TypedName kTypedNames[] = {
    {"WithoutExtensionExistingReplaced", "res", "res.vlk", true, true, "res.vlk"},
    {"WithoutExtensionExistingKept", "res", "res.vlk", false, true, ""},
    {"WithExtensionExistingKept", "res.vlk", "res.vlk", false, true, ""},
    {"WithoutExtensionNew", "res", "", true, false, "res.vlk"},
    // A dot in the name: the toolkit sees an extension "03" and adds none.
    {"DottedNameExistingReplaced", "R\xC3\xA9sultats 12.03", "R\xC3\xA9sultats 12.03.vlk", true, true,
     "R\xC3\xA9sultats 12.03.vlk"},
    {"DottedNameExistingKept", "R\xC3\xA9sultats 12.03", "R\xC3\xA9sultats 12.03.vlk", false, true, ""},
};

INSTANTIATE_TEST_SUITE_P(Names, SaveDialogTypedName, ::testing::ValuesIn(kTypedNames),
                         [](const auto& info) { return std::string(info.param.name); });

// The open dialog starts in the folder asked for or, when it is missing (no
// Documents folder), in its nearest existing parent, with no file name typed
// in advance.
TEST(OpenDialogStart, AMissingFolderStartsInItsNearestParent) {
  static fw::Application app;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("archives")));
  const struct {
    const char* asked;
    const char* shown;
  } cases[] = {
      {"archives", "archives"},
      {"Documents", ""},
      {"Documents/a/b", ""},
  };
  fw::testing::UseRealFileDialogs(true);
  for (const auto& c : cases) {
    QString shownFolder, typedName;
    bool seen = false;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || seen) return;
      seen = true;
      shownFolder = dialog->directory().absolutePath();
      if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) typedName = edit->text();
      QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    });
    driver.start();
    fw::OpenDialogOptions options;
    options.Title = "Ouvrir";
    options.InitialDirectory = fw::FolderItem(dir.filePath(QString::fromUtf8(c.asked)).toStdString());
    EXPECT_TRUE(fw::ShowOpenDialog(options).IsNull());
    driver.stop();
    EXPECT_TRUE(seen) << c.asked;
    EXPECT_EQ(shownFolder.toStdString(), QDir(dir.path()).absoluteFilePath(QString::fromUtf8(c.shown)).toStdString())
        << c.asked;
    EXPECT_EQ(typedName.toStdString(), "") << c.asked;
  }
  fw::testing::UseRealFileDialogs(false);
  fw::testing::TakeFileDialogsShown();
}

TEST_F(Services, AddressesDocumentsAndScriptsAreRecorded) {
  EXPECT_TRUE(fw::ShowURL("mailto:someone@example.org"));
  fw::OpenDocumentWithDefaultApplication(fw::FolderItem("/nonexistent/aide.html"));
  EXPECT_EQ(fw::testing::TakeOpenedDocuments(),
            (std::vector<std::string>{"mailto:someone@example.org", "/nonexistent/aide.html"}));
  int ran = 0;
  fw::RegisterScript(168, [&] { ++ran; });
  fw::ScriptExecute(168);
  fw::ScriptExecute(7);  // nothing registered: recorded all the same
  EXPECT_EQ(fw::testing::TakeScriptsRun(), (std::vector<int>{168, 7}));
  EXPECT_EQ(ran, 1);
}

TEST_F(Services, LocalizedStringsFallBackToTheDefaultText) {
  fw::SetLocalizedStrings({{"Module1.Sanstitre", "Untitled"}});
  EXPECT_EQ(fw::GetLocalizedString("Module1.Sanstitre", "Sans titre"), "Untitled");
  EXPECT_EQ(fw::GetLocalizedString("Module1.cump", ""), "");
  fw::SetLocalizedStrings({});
  EXPECT_EQ(fw::GetLocalizedString("Module1.Sanstitre", "Sans titre"), "Sans titre");
}

// Whether the clipboard holds text is told from its formats: the text, which
// may be very large, is fetched only by Text().
TEST_F(Services, ClipboardTellsTextAvailableWithoutFetchingIt) {
  fw::Clipboard c;
  c.SetText("abc");
  const long before = fw::testing::TextFetches();
  EXPECT_TRUE(c.TextAvailable());
  EXPECT_EQ(fw::testing::TextFetches(), before);
  EXPECT_EQ(c.Text(), "abc");
  EXPECT_EQ(fw::testing::TextFetches(), before + 1);
}

TEST_F(Services, ClipboardKeepsUnicodeText) {
  fw::Clipboard c;
  c.SetText("caf\xC3\xA9 \xF0\x9F\x98\x80");
  EXPECT_EQ(c.Text(), "caf\xC3\xA9 \xF0\x9F\x98\x80");
  EXPECT_TRUE(c.TextAvailable());
}

TEST_F(Services, TheTestEnvironmentIsFixed) {
  EXPECT_STREQ(std::getenv("LC_ALL"), "C.UTF-8");
  const std::string config = std::getenv("XDG_CONFIG_HOME");
  EXPECT_NE(config.find("tessarune-test-"), std::string::npos);
  EXPECT_TRUE(fw::FolderItem(config).Directory());
}

// Only a test program's own start switches the seams on: no variable of the
// environment turns the program itself into one that drops its messages.
TEST(SeamsOff, TheProgramShowsItsMessagesWhateverItsEnvironment) {
  for (const char* variable : {"", "TESSARUNE_TEST"}) {
    SCOPED_TRACE(variable);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (*variable) env.insert(variable, "1");
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(SEAMS_OFF_HELPER), {});
    ASSERT_TRUE(run.waitForFinished(30000));
    const QString output = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_EQ(output.toStdString(), "message box: shown\nqueued answer: ignored\nreturn: kept\n");
  }
}

}  // namespace

namespace {

// Qt's own dialogs speak the interface's language from start-up: the
// standard buttons of its message, file and print dialogs.
TEST(ToolkitTranslations, StandardButtonsAreFrench) {
  const struct {
    QDialogButtonBox::StandardButton button;
    const char* text;
  } cases[] = {
      {QDialogButtonBox::Cancel, "Annuler"},   {QDialogButtonBox::Open, "Ouvrir"},
      {QDialogButtonBox::Save, "Enregistrer"}, {QDialogButtonBox::Yes, "&Oui"},
      {QDialogButtonBox::No, "&Non"},          {QDialogButtonBox::Close, "Fermer"},
  };
  QDialogButtonBox box;
  for (const auto& c : cases) {
    const QPushButton* button = box.addButton(c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), c.text);
  }
}

}  // namespace
