#pragma once

#include "Platform/Binding.h"
#include "Platform/Event.h"
#include "Platform/UserControl.h"

#include <QWidget>

#include <memory>

namespace Platform {

// Shows one control at a time that someone else keeps: a control shown again is the same object, with
// whatever it held, and is not rebuilt. The presenter shares the control it shows; the others it has shown
// stay hidden inside it while their owner keeps them, and are handed back to no parent when it goes.
class ContentPresenter final : public QWidget {
public:
    explicit ContentPresenter(QWidget* parent = nullptr);
    ~ContentPresenter() override;

    // An absent content leaves the area empty.
    void SetContent(std::shared_ptr<UserControl> content);
    [[nodiscard]] const std::shared_ptr<UserControl>& Content() const { return content_; }

    // Raised after the content changed.
    Event<> ContentChanged;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<UserControl> content_;
};

// The content of a presenter, as a std::shared_ptr<UserControl>; written back whenever it changes.
[[nodiscard]] BindingTarget ContentOf(ContentPresenter* presenter);

} // namespace Platform
