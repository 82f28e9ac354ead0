#pragma once

#include "DataModel/Types.h"

// The outcome of a token request; it never travels as JSON.
class InformationModel {
public:
    Bool IsOK = false;
    Text ErrorDescription;
};
