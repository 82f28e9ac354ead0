#pragma once

#include "DataModel/Types.h"
#include "Platform/Binding.h"

#include <QLineEdit>

namespace Views {

// The integration service's address, user and password, as the settings page and the wizard's first step
// both edit them: two text boxes and a password box, bound two-way to the view model's entries.
template <class ViewModel>
void BindServiceEntries(Platform::BindingSet& bindings, ViewModel* vm, QLineEdit* url, QLineEdit* user,
                        QLineEdit* pass) {
    using Platform::Binding;
    using Platform::BindingMode;
    using Platform::Property;
    bindings.Add(Binding{"Url", Property([vm] { return vm->Url(); }, [vm](Text v) { vm->setUrl(v); }),
                         Platform::TextOf(url), BindingMode::TwoWay});
    bindings.Add(Binding{"User", Property([vm] { return vm->User(); }, [vm](Text v) { vm->setUser(v); }),
                         Platform::TextOf(user), BindingMode::TwoWay});
    bindings.Add(Binding{"Pass", Property([vm] { return vm->Pass(); }, [vm](Text v) { vm->setPass(v); }),
                         Platform::PasswordOf(pass), BindingMode::TwoWay});
}

} // namespace Views
