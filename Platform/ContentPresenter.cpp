#include "Platform/ContentPresenter.h"

#include <QPointer>

namespace Platform {

ContentPresenter::ContentPresenter(QWidget* parent) : QWidget(parent) {}

ContentPresenter::~ContentPresenter() {
    // The controls belong to their owners: Qt must not delete them with their parent.
    for (UserControl* control : findChildren<UserControl*>(QString(), Qt::FindDirectChildrenOnly))
        control->setParent(nullptr);
}

void ContentPresenter::SetContent(std::shared_ptr<UserControl> content) {
    if (content == content_)
        return;
    const QSize hint = sizeHint(), minimum = minimumSizeHint();
    // The control shown fills the area; the hidden ones stay inside with their geometry, so that a control
    // shown again at the same size is neither measured nor laid out anew.
    if (content_)
        content_->hide();
    if (content) {
        if (content->parentWidget() != this)
            content->setParent(this);
        content->setGeometry(rect());
        content->show();
    }
    content_ = std::move(content);
    if (sizeHint() != hint || minimumSizeHint() != minimum)
        updateGeometry();
    ContentChanged.Raise();
}

QSize ContentPresenter::sizeHint() const {
    return content_ ? content_->sizeHint() : QWidget::sizeHint();
}

QSize ContentPresenter::minimumSizeHint() const {
    return content_ ? content_->minimumSizeHint() : QWidget::minimumSizeHint();
}

void ContentPresenter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (content_)
        content_->setGeometry(rect());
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
