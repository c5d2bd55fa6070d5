#include "framework/db/Nutildb.h"

#include "framework/db/TnDMConexao.h"

namespace Nutildb {

void ExecutarSQLDireto(const QString& sql, const ValoresSql& valores) {
    nDMConexao().Executar(sql, valores);
}

void ExecuteDirect(const QStringList& sqls) {
    nDMConexao().ExecuteDirect(sqls);
}

}  // namespace Nutildb
