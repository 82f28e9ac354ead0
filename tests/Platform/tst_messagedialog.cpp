#include "Platform/MessageDialog.h"
#include "tests/support/Await.h"
#include "tests/support/RecordingPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <functional>

namespace {

// Keeps each dialog open until the test closes it.
class HoldingPresenter final : public Platform::IMessagePresenter {
public:
    HoldingPresenter() : previous_(Platform::MessageDialog::SetPresenter(this)) {}
    ~HoldingPresenter() override { Platform::MessageDialog::SetPresenter(previous_); }
    void Present(const QString&, const std::optional<QString>&, std::function<void()> closed) override {
        close = std::move(closed);
    }
    std::function<void()> close;

private:
    Platform::IMessagePresenter* previous_;
};

QCoro::Task<> showAndMark(QString content, std::optional<QString> title, bool& done) {
    co_await Platform::MessageDialog(std::move(content), std::move(title)).ShowAsync();
    done = true;
}

QMessageBox* openMessageBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

class MessageDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void awaitedDialogCompletesWhenItIsClosed() {
        HoldingPresenter presenter;
        // The dialog object goes before the dialog closes.
        auto task = Platform::MessageDialog(QStringLiteral("Saved")).ShowAsync();
        QVERIFY(presenter.close);
        QCoreApplication::processEvents();
        QVERIFY(!task.isReady());
        presenter.close();
        QVERIFY(task.isReady());
    }

    void recorderKeepsContentAndTitle_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("hasTitle");
        QTest::addColumn<QString>("title");
        QTest::newRow("content and title") << "Synchronised" << true << "Done";
        QTest::newRow("content only") << "ERP Session:  " << false << "";
        QTest::newRow("empty title") << "x" << true << "";
    }
    void recorderKeepsContentAndTitle() {
        QFETCH(QString, content);
        QFETCH(bool, hasTitle);
        QFETCH(QString, title);
        TestSupport::RecordingPresenter dialogs;
        const std::optional<QString> given = hasTitle ? std::optional<QString>(title) : std::nullopt;
        TestSupport::Await(Platform::MessageDialog(content, given).ShowAsync());
        Platform::MessageDialog(content, given).Show();
        QCOMPARE(dialogs.shown.size(), std::size_t(2));
        for (const auto& shown : dialogs.shown) {
            QCOMPARE(shown.content, content);
            QCOMPARE(shown.title, given);
        }
    }

    void recorderStepsAsideWhenItGoes() {
        HoldingPresenter holding;
        {
            TestSupport::RecordingPresenter dialogs;
            QCOMPARE(&Platform::MessageDialog::Presenter(), &dialogs);
        }
        QCOMPARE(&Platform::MessageDialog::Presenter(), &holding);
    }

    void defaultIsANonModalMessageBoxThatEndsTheWaitWhenClosed() {
        bool done = false;
        auto task = showAndMark(QStringLiteral("Body"), QStringLiteral("Heading"), done);
        QMessageBox* box = openMessageBox();
        QVERIFY(box);
        QVERIFY(!box->isModal());
        QCOMPARE(box->text(), QStringLiteral("Body"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Heading"));
        QVERIFY(!done);
        box->buttons().at(0)->click();
        QVERIFY(done);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!openMessageBox());
    }
};

QTEST_MAIN(MessageDialogTest)
#include "tst_messagedialog.moc"
