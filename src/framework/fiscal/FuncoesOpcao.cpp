#include "framework/fiscal/FuncoesOpcao.h"

#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/OpcaoVigente.h"

using namespace Qt::StringLiterals;

namespace Vorbsfuncoes_u {

namespace {

// Every state has an ICMS option table of its own; the code also becomes a table name.
bool ehEstadoBrasileiro(const QString& uf) {
    static const QStringList estados =
        u"AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO"_s.split(u' ');
    return estados.contains(uf);
}

}  // namespace

bool EhOptanteICMSProprio(const QString& siglaEstado, int codigoEmpresa, int codigoEstab, const QDate& data) {
    const QString uf = siglaEstado.trimmed().toUpper();
    if (!ehEstadoBrasileiro(uf)) return false;
    return vorb::fiscal::ExisteOpcaoVigente(vorb::fiscal::TabelaOpcaoICMS(uf),
                                            {codigoEmpresa, codigoEstab, data});
}

QString PegarSufixoTabelaOpcaoICMS(const QString& siglaEstado, int codigoEmpresa, int codigoEstab,
                                   const QDate& data) {
    if (EhOptanteICMSProprio(siglaEstado, codigoEmpresa, codigoEstab, data))
        return siglaEstado.trimmed().toUpper();
    return u"OUTROS"_s;
}

bool CriarMenuRET1800(int codigoEmpresa, const QDate& data) {
    if (codigoEmpresa == 0 || !data.isValid()) return false;
    const vorb::fiscal::TabelaOpcao ret{u"OPCAORET"_s, u"OPTANTERET"_s, u"DATARET"_s, true};
    QList<int> estabs;
    {
        auto cursor = nDMConexao().ExecuteQuery(
            u"select distinct CODIGOESTAB from OPCAORET where CODIGOEMPRESA = :pEmpresa"_s, {codigoEmpresa});
        while (cursor->next()) estabs << cursor->value(0).toInt();
    }
    for (int estab : estabs)
        if (vorb::fiscal::ExisteOpcaoVigente(ret, {codigoEmpresa, estab, data})) return true;
    return false;
}

}  // namespace Vorbsfuncoes_u
