#pragma once

#include "results/sqlstore.h"
#include "support/pgcluster.h"
#include "support/testapplication.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace resultstest {

// The one PostgreSQL cluster of this test program, started on first use and
// stopped when the tests end; nothing (and the reason) when it cannot start.
testsupport::PgCluster* cluster(QString* why = nullptr);

// A fresh database on the cluster: its address.
QString freshDatabase();

enum class StoreKind { SQLite, PostgreSQL };

inline std::string kindName(const testing::TestParamInfo<StoreKind>& info)
{
    return info.param == StoreKind::SQLite ? "SQLite" : "PostgreSQL";
}

// A store of either kind, fresh for each test.
class StoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override;
    results::SqlStore& store() { return *m_store; }

    QTemporaryDir m_folder;
    std::unique_ptr<results::SqlStore> m_store;
};

}  // namespace resultstest
