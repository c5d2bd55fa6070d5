#include "framework/fiscal/DigitacaoCFOP.h"

#include "framework/app/RegistroClasses.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMDigitacaoCFOP)

namespace {
void lerLinha(TnDMConexao& conexao, const QString& tabela, const QString& prefixo, int empresa, int estab,
              int cfop, QHash<QString, QVariant>& valores) {
    const auto cursor = conexao.ExecuteQuery(
        u"select * from %1 where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab "
        "and CODIGOCFOP = :pCFOP"_s.arg(tabela),
        {empresa, estab, cfop});
    if (!cursor->next()) return;
    const QStringList& nomes = cursor->columnNames();
    for (int i = 0; i < nomes.size(); ++i) valores.insert(prefixo + nomes.at(i).toUpper(), cursor->value(i));
}
}  // namespace

qint64 TVorbDMDigitacaoCFOP::chave(int codigoEmpresa, int codigoEstab, int codigoCFOP) {
    return (static_cast<qint64>(codigoEmpresa & 0xFFFF) << 48) |
           (static_cast<qint64>(codigoEstab & 0xFFFF) << 32) | static_cast<quint32>(codigoCFOP);
}

const TVorbDMDigitacaoCFOP::Valores& TVorbDMDigitacaoCFOP::valores(int codigoEmpresa, int codigoEstab,
                                                                   int codigoCFOP) {
    const qint64 k = chave(codigoEmpresa, codigoEstab, codigoCFOP);
    auto it = cache_.constFind(k);
    if (it != cache_.constEnd()) return *it;
    Valores lidos;
    TnDMConexao& conexao = nDMConexao();
    lerLinha(conexao, u"CFOP"_s, QString(), codigoEmpresa, codigoEstab, codigoCFOP, lidos);
    lerLinha(conexao, u"CFGCFOP"_s, u"CFG"_s, codigoEmpresa, codigoEstab, codigoCFOP, lidos);
    // A CFOP assesses complements when complementary operations are configured for it.
    if (!lidos.contains(u"APURACOMPL"_s)) {
        auto cursor = conexao.ExecuteQuery(
            u"select count(*) from CFOPCOMPL where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = "
            ":pEstab and CODIGOCFOP = :pCFOP"_s,
            {codigoEmpresa, codigoEstab, codigoCFOP});
        lidos.insert(u"APURACOMPL"_s, cursor->next() && cursor->value(0).toInt() > 0);
    }
    return *cache_.insert(k, std::move(lidos));
}

QVariant TVorbDMDigitacaoCFOP::AsVariant(int codigoEmpresa, int codigoEstab, int codigoCFOP,
                                         const QString& nome) {
    return valores(codigoEmpresa, codigoEstab, codigoCFOP).value(nome.trimmed().toUpper());
}

bool TVorbDMDigitacaoCFOP::AsBoolean(int codigoEmpresa, int codigoEstab, int codigoCFOP,
                                     const QString& nome) {
    const QVariant valor = AsVariant(codigoEmpresa, codigoEstab, codigoCFOP, nome);
    if (valor.isNull()) return false;
    if (valor.typeId() == QMetaType::Bool) return valor.toBool();
    const QString texto = valor.toString().trimmed();
    bool numero = false;
    const double n = texto.toDouble(&numero);
    return numero ? n != 0 : texto.compare(u"true"_s, Qt::CaseInsensitive) == 0;
}

int TVorbDMDigitacaoCFOP::AsInteger(int codigoEmpresa, int codigoEstab, int codigoCFOP, const QString& nome) {
    const QVariant valor = AsVariant(codigoEmpresa, codigoEstab, codigoCFOP, nome);
    if (valor.isNull()) return 0;
    bool ok = false;
    const int n = valor.toString().trimmed().toInt(&ok);
    return ok ? n : static_cast<int>(valor.toDouble());
}

double TVorbDMDigitacaoCFOP::AsFloat(int codigoEmpresa, int codigoEstab, int codigoCFOP,
                                     const QString& nome) {
    const QVariant valor = AsVariant(codigoEmpresa, codigoEstab, codigoCFOP, nome);
    return valor.isNull() ? 0.0 : valor.toDouble();
}

QString TVorbDMDigitacaoCFOP::AsString(int codigoEmpresa, int codigoEstab, int codigoCFOP,
                                       const QString& nome) {
    const QVariant valor = AsVariant(codigoEmpresa, codigoEstab, codigoCFOP, nome);
    return valor.isNull() ? QString() : valor.toString().trimmed();
}

int TVorbDMDigitacaoCFOP::ProcurarTabCtbCFOP(int codigoEmpresa, int codigoEstab, int codigoCFOP,
                                             const QString& nomeCampo) {
    return AsInteger(codigoEmpresa, codigoEstab, codigoCFOP, nomeCampo);
}

void TVorbDMDigitacaoCFOP::CarregarCFOP(int codigoEmpresa, int codigoEstab, int codigoCFOP, bool forcar) {
    if (forcar) cache_.remove(chave(codigoEmpresa, codigoEstab, codigoCFOP));
    valores(codigoEmpresa, codigoEstab, codigoCFOP);
}

void TVorbDMDigitacaoCFOP::Refresh() {
    TnDM::Refresh();
    cache_.clear();
}

void TVorbDMDigitacaoCFOP::LimparChaveConfig() {
    TnDM::LimparChaveConfig();
    cache_.clear();
}
