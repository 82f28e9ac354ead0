#include "Platform/ContentPresenter.h"

#include <QStackedLayout>

#include <algorithm>

namespace Platform {

ContentPresenter::ContentPresenter(QWidget* parent)
    : QWidget(parent), stack_(new QStackedLayout(this)), empty_(new QWidget(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(empty_);
}

ContentPresenter::~ContentPresenter() {
    // The controls belong to their owners: Qt must not delete them with their parent.
    for (const QPointer<UserControl>& control : shown_)
        if (control)
            control->setParent(nullptr);
}

void ContentPresenter::SetContent(std::shared_ptr<UserControl> content) {
    if (content == content_)
        return;
    if (content) {
        const auto known = std::find(shown_.begin(), shown_.end(), QPointer<UserControl>(content.get()));
        if (known == shown_.end()) {
            std::erase_if(shown_, [](const QPointer<UserControl>& control) { return control.isNull(); });
            shown_.emplace_back(content.get());
            stack_->addWidget(content.get());
        }
        stack_->setCurrentWidget(content.get());
    } else {
        stack_->setCurrentWidget(empty_);
    }
    content_ = std::move(content);
    ContentChanged.Raise();
}

BindingTarget ContentOf(ContentPresenter* presenter) {
    using Control = std::shared_ptr<UserControl>;
    return BindingTarget{
        presenter,
        [presenter](const QVariant& value) {
            presenter->SetContent(VariantTraits<Control>::From(value).value_or(Control()));
        },
        [presenter] { return std::optional<QVariant>(VariantTraits<Control>::To(presenter->Content())); },
        [presenter](QObject* context, std::function<void()> changed) {
            const auto token = presenter->ContentChanged.Subscribe(changed);
            QObject::connect(context, &QObject::destroyed,
                             [watched = QPointer<ContentPresenter>(presenter), token] {
                                 if (watched)
                                     watched->ContentChanged.Unsubscribe(token);
                             });
        },
        UpdateTrigger::PropertyChanged,
        VariantTraits<Control>::Type()};
}

} // namespace Platform
