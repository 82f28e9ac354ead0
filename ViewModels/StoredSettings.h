#pragma once

#include "DataModel/Types.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <string>

// The stored service settings: address and user in the local settings container "Tradeloom", the password
// in the credential store. No reader ever sees an absent text.
class StoredSettings final {
public:
    struct Values {
        std::string Url;
        std::string User;
        std::string Pass;
    };

    // Why the password was not saved: one plain line, and the credential store's own words for the detail.
    struct WriteFailure {
        std::string Message;
        std::string Detail;
    };

    static inline const std::string NotGiven = "Please Specify";

    static void EnsureContainer();
    // Shows the stored values in the entries of a page that are still absent, so that what was typed while
    // they were being read wins; shows nothing while the address is not given.
    template <class Entries> static void ShowIn(Entries& entries, const Values& stored) {
        if (stored.Url == NotGiven)
            return;
        if (!entries.Url())
            entries.setUrl(stored.Url);
        if (!entries.User())
            entries.setUser(stored.User);
        if (!entries.Pass())
            entries.setPass(stored.Pass);
    }
    // A credential store that cannot be used reads as one without an entry.
    [[nodiscard]] static QCoro::Task<Values> Read();
    // An absent value is stored as the empty text. When the credential store cannot take the password, the
    // password stored before stays as it was, address and user are written all the same, and the result
    // says that the password was not saved and why; it is absent when everything was saved.
    [[nodiscard]] static QCoro::Task<std::optional<WriteFailure>> Write(Text url, Text user, Text pass);
};
