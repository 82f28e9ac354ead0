#pragma once

#include <QWidget>

namespace Views {

// A side pane beside the content. The first widget of the layout that the form gives it is the pane:
// open, it shows the menus with their labels; closed, a compact strip with their icons only.
class SplitView final : public QWidget {
public:
    explicit SplitView(QWidget* parent = nullptr) : QWidget(parent) {}

    static constexpr int CompactPaneLength = 44;
    static constexpr int OpenPaneLength = 260;

    [[nodiscard]] bool IsPaneOpen() const { return open_; }
    void SetIsPaneOpen(bool open);

private:
    bool open_ = false;
};

} // namespace Views
