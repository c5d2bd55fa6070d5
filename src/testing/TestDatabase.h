#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "framework/db/ConexaoConfig.h"

class QTemporaryDir;

// Gives each test a fresh database made from the declared schema, connected as the process
// connection nDMConexao(), on the engine the environment names:
//   VORB_TEST_ENGINE   firebird (default) or postgresql
//   VORB_TEST_PGHOST   PostgreSQL socket folder or host (required for postgresql)
//   VORB_TEST_PGPORT   PostgreSQL port (default 5432)
//   VORB_TEST_CACHE    folder for the converted template databases of one run of the tests
//                      (default: a temp folder)
// A converted template is made once per schema in a VORB_TEST_CACHE folder (once per test program
// build in the default folder) and copied for every test, so the conversion runs once however
// many tests there are. When the engine is postgresql and no
// server is named, the test fails: a database test never skips an engine silently.
class TestDatabase : public ::testing::Test {
  protected:
    TestDatabase();
    ~TestDatabase() override;
    void SetUp() override;
    void TearDown() override;

    // The engine of this run and the configuration the test is connected with.
    static TipoCon engine();
    const ConexaoConfig& config() const { return config_; }
    bool isPostgreSql() const { return engine() == TipoCon::PostgreSql; }

    // Opens a second, independent connection's configuration to the same test database.
    ConexaoConfig sameDatabase() const { return config_; }

  private:
    ConexaoConfig config_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString postgresDatabase_;
};
