/*
 * Pairs an ERP model with an exchangeable database, each behind an interface. SAPModel shares
 * ownership of the database it is given and hands it out again, but its own connection calls do
 * not use it.
 */
#pragma once

#include "DataModel/Types.h"

#include <memory>

class IDatabase {
public:
    TL_INTERFACE_BASE(IDatabase)
    virtual bool Connect() = 0;
    virtual bool Disconnect() = 0;
    virtual Text Query(const Text& prmInfo) = 0;
};

class IERPModel {
public:
    TL_INTERFACE_BASE(IERPModel)
    virtual bool ConnectToERP() = 0;
    virtual bool DisconnectFromERP() = 0;
    [[nodiscard]] virtual std::shared_ptr<IDatabase> ERPDataBase() const = 0;
    virtual void setERPDataBase(std::shared_ptr<IDatabase> value) = 0;
};

// The ERP and its databases are reached through the integration service only: these connect to nothing.
class PlaceholderDatabase : public IDatabase {
public:
    // Success here means only that nothing was attempted.
    bool Connect() override { return true; }
    bool Disconnect() override { return true; }
    // The query text is ignored, so every query gets the same answer.
    Text Query(const Text&) override { return std::string(); }
};

class HANADatabaseModel final : public PlaceholderDatabase {};
class SQLDatabaseModel final : public PlaceholderDatabase {};

class SAPModel final : public IERPModel {
public:
    // The pointer is stored unchecked, so a null one comes back as null from ERPDataBase().
    explicit SAPModel(std::shared_ptr<IDatabase> prmDatabase) : ERPDataBase_(std::move(prmDatabase)) {}

    bool ConnectToERP() override;
    bool DisconnectFromERP() override;
    [[nodiscard]] std::shared_ptr<IDatabase> ERPDataBase() const override { return ERPDataBase_; }
    // Holders of the earlier database keep it alive; only this model's share is released.
    void setERPDataBase(std::shared_ptr<IDatabase> value) override { ERPDataBase_ = std::move(value); }

private:
    std::shared_ptr<IDatabase> ERPDataBase_;
};
