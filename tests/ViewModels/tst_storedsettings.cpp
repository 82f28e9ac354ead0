/*
 * Exercises saving and reading one address, user and password that are split between a settings
 * file and a credential store. A test prepares the container through the sandbox, acts through
 * StoredSettings, then compares both the raw file entries and what Read returns, since the two can
 * differ. The sandbox's in-memory store can be told to fail, which shows what survives when no
 * password can be kept. Text tells an absent value, Text(), from an empty one, Text(""), and
 * several expectations rest on that difference.
 */
#include "ViewModels/StoredSettings.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/Await.h"

#include <QTest>

#include <memory>

using TestSupport::Await;
using TestSupport::SettingsSandbox;

namespace {
// EnsureContainer writes this text for all three values of a new container, and Read also returns
// it for an entry that is missing.
const std::string notGiven = "Please Specify";
// Handed to SetFailure and expected back unchanged as the Detail of a failed Write.
const std::string unavailable = "no credential store is available";
} // namespace

class StoredSettingsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> sandbox_;

private Q_SLOTS:
    // Qt Test runs this before each data row as well as before each plain test, so no row starts
    // with the sandbox of another.
    void init() { sandbox_ = std::make_unique<SettingsSandbox>(); }
    // Without this reset, the assignment in init would build the next sandbox before destroying
    // the old one, and their lifetimes would overlap.
    void cleanup() { sandbox_.reset(); }

    // The raw entries are compared as well as the result of Read, because Read alone would give
    // the same text if nothing had been written.
    void firstStartCreatesContainerWithEveryValueNotGiven() {
        StoredSettings::EnsureContainer();
        QCOMPARE(SettingsSandbox::Value("URL"), Text(notGiven));
        QCOMPARE(SettingsSandbox::Value("User"), Text(notGiven));
        QCOMPARE(SettingsSandbox::Value("Pass"), Text(notGiven));
        const auto read = Await(StoredSettings::Read());
        QCOMPARE(read.Url, notGiven);
        QCOMPARE(read.User, notGiven);
        QCOMPARE(read.Pass, notGiven);
    }

    void existingContainerIsNeverRepaired_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("address only") << QStringList{QStringLiteral("URL")};
        QTest::newRow("user and password only")
            << QStringList{QStringLiteral("User"), QStringLiteral("Pass")};
        QTest::newRow("all three") << QStringList{QStringLiteral("URL"), QStringLiteral("User"),
                                                  QStringLiteral("Pass")};
    }
    // Planting a value before EnsureContainer makes the container exist already, whichever keys it
    // holds. With only URL planted, User and Pass must still have no entry afterwards, while Read
    // reports "Please Specify" for both.
    void existingContainerIsNeverRepaired() {
        QFETCH(QStringList, keys);
        for (const QString& k : keys)
            SettingsSandbox::SetValue(k.toStdString(), "given " + k.toStdString());
        StoredSettings::EnsureContainer();
        const auto read = Await(StoredSettings::Read());
        // The pointers must stand in the same order as the keys in the loop below, because i walks
        // through them in step.
        const std::string* values[] = {&read.Url, &read.User, &read.Pass};
        int i = 0;
        for (const char* k : {"URL", "User", "Pass"}) {
            const bool given = keys.contains(QLatin1String(k));
            QCOMPARE(SettingsSandbox::Value(k), given ? Text(std::string("given ") + k) : Text());
            // A missing entry reads as a setting not yet given.
            QCOMPARE(*values[i++], given ? std::string("given ") + k : notGiven);
        }
    }

    void passwordComesFromStoreElseFromPassText_data() {
        QTest::addColumn<QString>("passText");
        QTest::addColumn<bool>("hasEntry");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing given yet") << "Please Specify" << false << "" << false << "Please Specify";
        QTest::newRow("plain password of old") << "plain-pw" << false << "" << false << "plain-pw";
        QTest::newRow("password in store") << "" << true << "kept-pw" << false << "kept-pw";
        QTest::newRow("empty password in store") << "" << true << "" << false << "";
        QTest::newRow("store wins over plain text") << "plain-pw" << true << "kept-pw" << false << "kept-pw";
        // The store does hold "kept-pw" here but cannot hand it out, so Read falls back to the
        // Pass text, which is empty. No error reaches the caller of Read.
        QTest::newRow("unusable store reads as no entry") << "" << true << "kept-pw" << true << "";
        QTest::newRow("unusable store, plain password") << "plain-pw" << false << "" << true << "plain-pw";
    }
    void passwordComesFromStoreElseFromPassText() {
        QFETCH(QString, passText);
        QFETCH(bool, hasEntry);
        QFETCH(QString, entry);
        QFETCH(bool, storeFails);
        QFETCH(QString, expected);
        StoredSettings::EnsureContainer();
        // Replaces the "Please Specify" that EnsureContainer has just written, so the row alone
        // decides the Pass text.
        SettingsSandbox::SetValue("Pass", passText.toStdString());
        // The entry is written while the store still works; the failure is switched on afterwards,
        // so a row can have both a kept password and a failing store.
        if (hasEntry)
            QVERIFY(!Await(sandbox_->Memory().WritePassword(SettingsSandbox::Service, SettingsSandbox::Key,
                                                            entry.toStdString())));
        if (storeFails)
            sandbox_->Memory().SetFailure(unavailable);
        QCOMPARE(QString::fromStdString(Await(StoredSettings::Read()).Pass), expected);
    }

    // The rows are the three states Pass can be in before a save: never given, a password in plain
    // text, or empty because the store holds it. All must end in the same state.
    void writeStoresAddressAndUserAndMovesPasswordIntoStore_data() {
        QTest::addColumn<QString>("passBefore");
        QTest::newRow("first save") << "Please Specify";
        QTest::newRow("plain password of old") << "old-plain-pw";
        QTest::newRow("password already in store") << "";
    }
    void writeStoresAddressAndUserAndMovesPasswordIntoStore() {
        QFETCH(QString, passBefore);
        StoredSettings::EnsureContainer();
        SettingsSandbox::SetValue("Pass", passBefore.toStdString());
        // Write yields a failure object only when something went wrong, so a result that tests
        // false means success.
        QVERIFY(!Await(StoredSettings::Write("http://service:8080", "admin", "s3cret-pw")));
        QCOMPARE(SettingsSandbox::Value("URL"), Text("http://service:8080"));
        QCOMPARE(SettingsSandbox::Value("User"), Text("admin"));
        // The entry is emptied, not removed: a missing one would compare as Text(), and Read would
        // take it for a setting not yet given.
        QCOMPARE(SettingsSandbox::Value("Pass"), Text(""));
        QCOMPARE(sandbox_->StoredPassword(), Text("s3cret-pw"));
        // Searches the whole file, so the password would also be found under a key other than
        // Pass.
        QVERIFY(!SettingsSandbox::FileContents().contains("s3cret-pw"));
        const auto read = Await(StoredSettings::Read());
        QCOMPARE(read.Url, "http://service:8080");
        QCOMPARE(read.User, "admin");
        QCOMPARE(read.Pass, "s3cret-pw");
    }

    void valuesAreStoredUnchecked_data() {
        QTest::addColumn<Text>("url");
        QTest::addColumn<Text>("user");
        QTest::addColumn<Text>("pass");
        QTest::addColumn<QStringList>("expected");
        // Absent becomes empty on the way in, also for the password: the store then holds an entry
        // with an empty text, and Read returns "" instead of "Please Specify".
        QTest::newRow("absent values become empty texts")
            << Text() << Text() << Text() << QStringList{"", "", ""};
        QTest::newRow("empty address") << Text("") << Text("u") << Text("p") << QStringList{"", "u", "p"};
        QTest::newRow("not an address, blanks")
            << Text("not a url") << Text("  ") << Text(" p ") << QStringList{"not a url", "  ", " p "};
        // The placeholder text gets no special treatment as input. As a password it goes into the
        // store like any other, and Pass is still emptied.
        QTest::newRow("Please Specify as user and password")
            << Text("x") << Text(notGiven) << Text(notGiven)
            << QStringList{"x", "Please Specify", "Please Specify"};
    }
    void valuesAreStoredUnchecked() {
        QFETCH(Text, url);
        QFETCH(Text, user);
        QFETCH(Text, pass);
        QFETCH(QStringList, expected);
        StoredSettings::EnsureContainer();
        QVERIFY(!Await(StoredSettings::Write(url, user, pass)));
        const auto read = Await(StoredSettings::Read());
        QCOMPARE(QString::fromStdString(read.Url), expected[0]);
        QCOMPARE(QString::fromStdString(read.User), expected[1]);
        QCOMPARE(QString::fromStdString(read.Pass), expected[2]);
        QCOMPARE(sandbox_->StoredPassword(), Text(expected[2].toStdString()));
        QCOMPARE(SettingsSandbox::Value("Pass"), Text(""));
    }

    // Never a password in the clear instead: the password stored before stays as it was.
    void unusableStoreKeepsEarlierPasswordAndSaysSo_data() {
        QTest::addColumn<QString>("passBefore");
        QTest::addColumn<bool>("entryBefore");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("oldStillInUse"); // said when the file holds a plain password
        // "Please Specify" in Pass does not count as an old password, so the message must not
        // claim that one is still in use.
        QTest::newRow("first save") << "Please Specify" << false << "Please Specify" << false;
        QTest::newRow("plain password of old") << "old-plain-pw" << false << "old-plain-pw" << true;
        // An old password exists here too, but in the store and not in the file, so the extra
        // sentence is not expected either.
        QTest::newRow("password in store") << "" << true << "old-stored-pw" << false;
    }
    void unusableStoreKeepsEarlierPasswordAndSaysSo() {
        QFETCH(QString, passBefore);
        QFETCH(bool, entryBefore);
        QFETCH(QString, expected);
        QFETCH(bool, oldStillInUse);
        StoredSettings::EnsureContainer();
        SettingsSandbox::SetValue("Pass", passBefore.toStdString());
        if (entryBefore)
            QVERIFY(!Await(sandbox_->Memory().WritePassword(SettingsSandbox::Service, SettingsSandbox::Key,
                                                            "old-stored-pw")));
        // Set only after the old password has been planted, so that the Write below is the first
        // call to meet the failing store.
        sandbox_->Memory().SetFailure(unavailable);

        const auto failure = Await(StoredSettings::Write("http://new", "new-user", "new-secret-pw"));
        QVERIFY(failure);
        std::string message = "The password was not saved: the desktop's keyring is not available or locked.";
        if (oldStillInUse)
            message += " The old password is still in use.";
        QCOMPARE(failure->Message, message);
        QCOMPARE(failure->Detail, std::string(unavailable));

        // A failed Write is not rolled back: address and user are already the new ones, and only
        // the password keeps its earlier state.
        QCOMPARE(SettingsSandbox::Value("URL"), Text("http://new"));
        QCOMPARE(SettingsSandbox::Value("User"), Text("new-user"));
        QCOMPARE(SettingsSandbox::Value("Pass"), Text(passBefore.toStdString()));
        QVERIFY(!SettingsSandbox::FileContents().contains("new-secret-pw"));
        // The store must work again before reading. In the last row Read would otherwise fall back
        // to the empty Pass text and never show "old-stored-pw".
        sandbox_->Memory().SetFailure(std::nullopt);
        QCOMPARE(QString::fromStdString(Await(StoredSettings::Read()).Pass), expected);
    }
};

// Supplies a main with a core application and no GUI. The moc include below is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(StoredSettingsTest)
#include "tst_storedsettings.moc"
