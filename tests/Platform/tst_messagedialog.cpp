#include "Platform/MessageDialog.h"
#include "Platform/Window.h"
#include "tests/support/Await.h"
#include "tests/support/RecordingPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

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

    void defaultIsAWindowModalMessageBoxThatEndsTheWaitWhenClosed_data() {
        QTest::addColumn<int>("key"); // 0: the mouse on Close
        QTest::newRow("Close clicked") << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void defaultIsAWindowModalMessageBoxThatEndsTheWaitWhenClosed() {
        QFETCH(int, key);
        Platform::Window window;
        auto* behind = new QPushButton(QStringLiteral("Behind"));
        window.SetContent(behind);
        window.Activate();
        QVERIFY(QTest::qWaitForWindowActive(window.Widget()));
        bool done = false;
        auto task = showAndMark(QStringLiteral("Body"), QStringLiteral("Heading"), done);
        QMessageBox* box = openMessageBox();
        QVERIFY(box);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->parentWidget(), window.Widget());
        QCOMPARE(box->text(), QStringLiteral("Body"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Heading"));
        QTRY_COMPARE(QApplication::activeWindow(), box);
        QVERIFY(box->focusWidget() == box->defaultButton());
        // The window behind takes no click while the dialog is open.
        int pressed = 0;
        connect(behind, &QPushButton::clicked, [&pressed] { ++pressed; });
        // As the window system delivers a click, so that a blocked window does not take it.
        const QPoint middle = behind->mapTo(window.Widget(), behind->rect().center());
        QTest::mouseClick(window.Widget()->windowHandle(), Qt::LeftButton, {}, middle);
        QCOMPARE(pressed, 0);
        QVERIFY(!done);
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else
            QTest::mouseClick(box->buttons().at(0), Qt::LeftButton);
        QVERIFY(done);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!openMessageBox());
        // The keyboard is back in the window behind, to go on where the user was.
        QTRY_COMPARE(QApplication::activeWindow(), window.Widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(pressed, 1);
    }
};

QTEST_MAIN(MessageDialogTest)
#include "tst_messagedialog.moc"
