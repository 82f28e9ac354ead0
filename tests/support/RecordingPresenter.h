#pragma once

#include "Platform/MessageDialog.h"

#include <QString>
#include <QTest>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace TestSupport {

struct ShownDialog {
    QString content;
    std::optional<QString> title;
};

// While it lives, message dialogs are recorded here instead of shown, and each counts as closed at once.
class RecordingPresenter final : public Platform::IMessagePresenter {
public:
    RecordingPresenter() : previous_(Platform::MessageDialog::SetPresenter(this)) {}
    ~RecordingPresenter() override { Platform::MessageDialog::SetPresenter(previous_); }
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    void Present(const QString& content, const std::optional<QString>& title,
                 std::function<void()> closed) override {
        shown.push_back(ShownDialog{content, title});
        if (closed)
            closed();
    }

    std::vector<ShownDialog> shown;

private:
    Platform::IMessagePresenter* previous_;
};

// While it lives, message dialogs are recorded here instead of shown, and each stays open until the test
// closes it.
class HoldingPresenter final : public Platform::IMessagePresenter {
public:
    HoldingPresenter() : previous_(Platform::MessageDialog::SetPresenter(this)) {}
    ~HoldingPresenter() override { Platform::MessageDialog::SetPresenter(previous_); }
    HoldingPresenter(const HoldingPresenter&) = delete;
    HoldingPresenter& operator=(const HoldingPresenter&) = delete;

    void Present(const QString& content, const std::optional<QString>& title,
                 std::function<void()> closed) override {
        shown.push_back(ShownDialog{content, title});
        open_.push_back(std::move(closed));
    }
    void CloseAll() {
        for (auto& closed : std::exchange(open_, {}))
            if (closed)
                closed();
    }

    std::vector<ShownDialog> shown;

private:
    Platform::IMessagePresenter* previous_;
    std::vector<std::function<void()>> open_;
};

// Waits for one recorded message that starts with `message`; an empty `message` expects none to come.
inline void ExpectOneMessage(const RecordingPresenter& dialogs, const QString& message) {
    if (message.isEmpty()) {
        QTest::qWait(300);
        QVERIFY(dialogs.shown.empty());
        return;
    }
    QTRY_COMPARE(dialogs.shown.size(), std::size_t(1));
    QVERIFY2(dialogs.shown[0].content.startsWith(message), qPrintable(dialogs.shown[0].content));
}

} // namespace TestSupport
