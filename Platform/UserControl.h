#pragma once

#include "Platform/Event.h"
#include "Platform/ResourceDictionary.h"

#include <QWidget>

namespace Platform {

// A page or a control made of other widgets, with resources of its own and a loading notice.
class UserControl : public QWidget {
public:
    explicit UserControl(QWidget* parent = nullptr) : QWidget(parent) {}

    [[nodiscard]] ResourceDictionary& Resources() { return resources_; }
    [[nodiscard]] const ResourceDictionary& Resources() const { return resources_; }

    // Raised once, when the control is shown for the first time.
    Event<> Loading;
    [[nodiscard]] bool IsLoaded() const { return loaded_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ResourceDictionary resources_;
    bool loaded_ = false;
};

} // namespace Platform
