/*
 * Drives the settings page with key and mouse events and checks its labels, the settings and the
 * stored password afterwards. A test first stores the values it needs and then calls open(), which
 * shows a new page and returns its controls, found by object name. The sandbox is made before each
 * test and outlives the page. A save may finish after the click has returned, so the first check
 * after it polls with QTRY_COMPARE.
 */
#include "Views/Tradeloom/SettingsPage.h"

#include "tests/Settings/SettingsSandbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using TestSupport::SettingsSandbox;

namespace {

// Borrowed pointers into the page that open() made last. They dangle as soon as page_ is replaced
// or reset.
struct Boxes {
    QLineEdit* url;
    QLineEdit* user;
    QLineEdit* pass;
    QPushButton* save;
    QLabel* error;
    QLabel* detail;
    QLabel* confirmation;
};

// Ways of starting the save without the typed box losing the focus first.
enum class SaveBy { ReturnInBox, AccessKey, ScreenReaderClick };

} // namespace

Q_DECLARE_METATYPE(SaveBy)

class SettingsPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> sandbox_;
    std::unique_ptr<Views::Tradeloom::SettingsPage> page_;

    Boxes open() {
        page_ = std::make_unique<Views::Tradeloom::SettingsPage>();
        page_->show();
        page_->activateWindow();
        // QVERIFY contains a plain return, which does not compile in a function that returns
        // Boxes, hence the lambda. A failure is recorded, but open() still goes on and returns the
        // controls.
        [&] { QVERIFY(QTest::qWaitForWindowActive(page_.get())); }();
        return Boxes{
            page_->findChild<QLineEdit*>("UrlBox"),       page_->findChild<QLineEdit*>("UserBox"),
            page_->findChild<QLineEdit*>("PassBox"),      page_->findChild<QPushButton*>("SaveButton"),
            page_->findChild<QLabel*>("ErrorText"),       page_->findChild<QLabel*>("ErrorDetailText"),
            page_->findChild<QLabel*>("ConfirmationText")};
    }

    // Types as a person does: into the box that has the focus.
    static void typeInto(QLineEdit* box, const char* text) {
        // Focus set from code neither selects the text nor moves the cursor, so a second call for
        // the same box adds to what is there.
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    static void storeSettings(const char* url) {
        SettingsSandbox::SetValue("URL", url);
        SettingsSandbox::SetValue("User", "admin");
        SettingsSandbox::SetValue("Pass", "plain-pw");
    }

private Q_SLOTS:
    void init() { sandbox_ = std::make_unique<SettingsSandbox>(); }
    void cleanup() {
        // The page goes first, so it is not left running without its sandbox.
        page_.reset();
        sandbox_.reset();
    }

    void openedOnFirstStartShowsThreeEmptyBoxes_data() {
        QTest::addColumn<bool>("userAndPasswordStored");
        QTest::newRow("nothing stored") << false;
        QTest::newRow("address still to be given") << true;
    }
    void openedOnFirstStartShowsThreeEmptyBoxes() {
        QFETCH(bool, userAndPasswordStored);
        // In the second row a user and a password are stored and the boxes must still be empty:
        // the placeholder address alone decides that.
        if (userAndPasswordStored)
            storeSettings("Please Specify");
        const Boxes b = open();
        QCOMPARE(b.url->text(), QString());
        QCOMPARE(b.user->text(), QString());
        QCOMPARE(b.pass->text(), QString());
        QCOMPARE(b.error->text(), QString());
        QCOMPARE(b.pass->echoMode(), QLineEdit::Password);
    }

    void showsTheStoredSettings() {
        storeSettings("https://svc.example");
        const Boxes b = open();
        QCOMPARE(b.url->text(), QStringLiteral("https://svc.example"));
        QCOMPARE(b.user->text(), QStringLiteral("admin"));
        QCOMPARE(b.pass->text(), QStringLiteral("plain-pw"));
    }

    void typedAddressIsSavedByAnImmediateClick() {
        const Boxes b = open();
        typeInto(b.url, "https://tl.example");
        typeInto(b.user, "clerk");
        typeInto(b.pass, "pw 1");
        typeInto(b.url, "/api");
        QTest::mouseClick(b.save, Qt::LeftButton);
        QTRY_COMPARE(SettingsSandbox::Value("URL"), std::optional<std::string>("https://tl.example/api"));
        QCOMPARE(SettingsSandbox::Value("User"), std::optional<std::string>("clerk"));
        QTRY_COMPARE(sandbox_->StoredPassword(), std::optional<std::string>("pw 1"));
        // The password went to the credential store, and the setting stays behind as an empty
        // string, which differs from no value (nullopt).
        QCOMPARE(SettingsSandbox::Value("Pass"), std::optional<std::string>(""));
        QCOMPARE(b.error->text(), QString());
    }

    void typedTextIsSavedWhileItsBoxKeepsTheFocus_data() {
        QTest::addColumn<SaveBy>("by");
        QTest::addColumn<bool>("inUserBox"); // else in the address box
        QTest::newRow("Return in the address box") << SaveBy::ReturnInBox << false;
        QTest::newRow("Return in the user box") << SaveBy::ReturnInBox << true;
        QTest::newRow("Alt+S") << SaveBy::AccessKey << false;
        QTest::newRow("click() with the focus in the box") << SaveBy::ScreenReaderClick << true;
    }
    void typedTextIsSavedWhileItsBoxKeepsTheFocus() {
        QFETCH(SaveBy, by);
        QFETCH(bool, inUserBox);
        storeSettings("https://old.example");
        const Boxes b = open();
        QTRY_COMPARE(b.url->text(), QStringLiteral("https://old.example"));
        QLineEdit* box = inUserBox ? b.user : b.url;
        // The keys replace the selected text, so either box ends up holding exactly the new text.
        box->selectAll();
        typeInto(box, "https://new.example");
        switch (by) {
        case SaveBy::ReturnInBox:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case SaveBy::AccessKey:
            QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
            break;
        case SaveBy::ScreenReaderClick:
            b.save->click();
            break;
        }
        // Guards the point of the test: had the box lost the focus, its text could have been taken
        // over by that alone.
        QVERIFY(box->hasFocus());
        const std::string key = inUserBox ? "User" : "URL";
        QTRY_COMPARE(SettingsSandbox::Value(key), std::optional<std::string>("https://new.example"));
        QTRY_COMPARE(
            b.confirmation->text(),
            QStringLiteral("The settings were saved. The client connects with them from its next start."));
        QCOMPARE(b.error->text(), QString());
    }

    void typedButUnsavedValuesAreGoneWhenThePageOpensAgain() {
        storeSettings("https://svc.example");
        Boxes b = open();
        typeInto(b.url, "/typed");
        b.user->setFocus();
        // The old page is destroyed here, so b has to be filled again before it is used.
        b = open();
        QCOMPARE(b.url->text(), QStringLiteral("https://svc.example"));
        QCOMPARE(SettingsSandbox::Value("URL"), std::optional<std::string>("https://svc.example"));
    }

    void passwordThatCouldNotBeSavedIsReported() {
        sandbox_->Memory().SetFailure("no keyring");
        const Boxes b = open();
        typeInto(b.pass, "pw");
        QTest::mouseClick(b.save, Qt::LeftButton);
        QTRY_COMPARE(
            b.error->text(),
            QStringLiteral("The password was not saved: the desktop's keyring is not available or locked."));
        // The store's own reason goes to the detail label, apart from the sentence for the user.
        QCOMPARE(b.detail->text(), QStringLiteral("no keyring"));
        QCOMPARE(b.confirmation->text(), QString());
        QVERIFY(b.detail->font().pointSizeF() < b.error->font().pointSizeF());
        for (const QLabel* label : {b.error, b.detail})
            QVERIFY(!label->text().contains(QStringLiteral("pw")));
    }
};

QTEST_MAIN(SettingsPageTest)
#include "tst_settingspage.moc"
