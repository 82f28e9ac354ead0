#pragma once

#include "Platform/Binding.h"
#include "Platform/PropertyChanged.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Platform {

class UserControl;

// Bindings whose path runs through a member object of the data context, such as "TLServiceVM.StateIsValid":
// they follow the member object's own notifications, and move to the object that the member holds whenever
// the data context announces the member (or every property). While the member is absent, they apply and
// write back nothing.
template <class M> class MemberPath {
public:
    using Getter = std::function<std::shared_ptr<M>()>;

    // `owner` holds the bindings of the data context itself; its notifications of `member` reach this path.
    MemberPath(UserControl& element, BindingSet& owner, std::string member, Getter get)
        : bindings_(std::make_unique<BindingSet>(element)) {
        BindingSet* inner = bindings_.get();
        owner.Add(Binding{std::move(member), Platform::Property(std::move(get)),
                          BindingTarget{nullptr,
                                        [inner](const QVariant& value) {
                                            auto object = VariantTraits<std::shared_ptr<M>>::From(value);
                                            inner->SetSource(object ? *object : nullptr);
                                        },
                                        {},
                                        {},
                                        UpdateTrigger::PropertyChanged,
                                        VariantTraits<std::shared_ptr<M>>::Type()}});
    }

    // A property of the member object by a getter and a setter that take the object.
    template <class Get, class Set> [[nodiscard]] BindingSource Property(Get get, Set set) const {
        const BindingSet* inner = bindings_.get();
        using V = std::remove_cvref_t<std::invoke_result_t<Get&, M&>>;
        return Platform::Property([inner, get] { return object(inner) ? get(*object(inner)) : V(); },
                                  [inner, set](V value) {
                                      if (M* m = object(inner))
                                          set(*m, std::move(value));
                                  });
    }

    // `binding.path` names the property of the member object.
    void Add(Binding binding) { bindings_->Add(std::move(binding)); }

    [[nodiscard]] BindingSet& Bindings() { return *bindings_; }

private:
    static M* object(const BindingSet* inner) { return dynamic_cast<M*>(inner->GetSource().get()); }

    // Made before the owner's binding that moves it, so that the owner's first update finds it.
    std::unique_ptr<BindingSet> bindings_;
};

} // namespace Platform
