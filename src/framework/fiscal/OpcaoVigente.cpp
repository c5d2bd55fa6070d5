#include "framework/fiscal/OpcaoVigente.h"

#include <QRegularExpression>

#include "framework/core/Errors.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace vorb::fiscal {

namespace {

// Table and column names go into the statement text; only plain identifiers are accepted, so a
// name can never change what the statement does.
const QString& identificador(const QString& nome) {
    static const QRegularExpression valido(u"^[A-Za-z][A-Za-z0-9_]{0,62}$"_s);
    if (!valido.match(nome).hasMatch())
        throw EnError(u"Nome inválido na consulta da opção em vigor: \"%1\"."_s.arg(nome));
    return nome;
}

}  // namespace

QVariant LinhaOpcao::valor(const QString& coluna) const {
    const auto encontrada = valores_.constFind(coluna.toUpper());
    if (encontrada == valores_.constEnd())
        throw EnError(u"A coluna %1 não foi lida da opção em vigor."_s.arg(coluna));
    return *encontrada;
}

QString LinhaOpcao::texto(const QString& coluna) const {
    const QVariant v = valor(coluna);
    return v.isNull() ? QString() : v.toString().trimmed();
}

int LinhaOpcao::inteiro(const QString& coluna) const {
    bool ok = false;
    const int numero = texto(coluna).toInt(&ok);
    return ok ? numero : 0;
}

bool LinhaOpcao::flag(const QString& coluna) const {
    const QVariant v = valor(coluna);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return texto(coluna) == u"1"_s;
}

Bcd LinhaOpcao::decimal(const QString& coluna) const {
    const QVariant v = valor(coluna);
    if (v.isNull()) return {};
    if (v.userType() == qMetaTypeId<Bcd>()) return v.value<Bcd>();
    return Bcd::fromString(v.toString());
}

QDate LinhaOpcao::data(const QString& coluna) const {
    const QVariant v = valor(coluna);
    return v.isNull() ? QDate() : v.toDate();
}

namespace {
quint64 geracao = 0;
}  // namespace

void AvisarOpcaoAlterada() {
    ++geracao;
}

quint64 GeracaoOpcoes() {
    return geracao;
}

std::optional<LinhaOpcao> LerOpcaoVigente(const TabelaOpcao& tabela, const PosicaoOpcao& posicao,
                                          const QStringList& colunas) {
    const QString& nomeTabela = identificador(tabela.tabela);
    const QString& flag = identificador(tabela.colunaFlag);
    const QString& data = identificador(tabela.colunaData);
    QStringList lidas;
    for (const QString& coluna : colunas) lidas << identificador(coluna).toUpper();
    if (posicao.empresa == 0 || !posicao.data.isValid()) return std::nullopt;

    QString chave = u"CODIGOEMPRESA = :pEmpresa"_s;
    if (tabela.porEstabelecimento) chave += u" and CODIGOESTAB = :pEstab"_s;
    // The flag is tested on the newest row only: a newer row with the flag off hides older ones.
    const QString sql =
        u"select %1 from %2 where %3 and %4 = '1' and %5 = "
        "(select max(%5) from %2 where %3 and %5 <= :pData)"_s.arg(
            lidas.isEmpty() ? flag : lidas.join(u", "_s), nomeTabela, chave, flag, data);
    ValoresSql valores = ValoresSql::porNome({{u"pEmpresa"_s, posicao.empresa}, {u"pData"_s, posicao.data}});
    if (tabela.porEstabelecimento) valores.com(u"pEstab"_s, posicao.estab);

    auto cursor = nDMConexao().ExecuteQuery(sql, valores);
    if (!cursor->next()) return std::nullopt;
    QVariantMap lidos;
    for (const QString& coluna : lidas) lidos.insert(coluna, cursor->value(coluna));
    return LinhaOpcao(std::move(lidos));
}

bool ExisteOpcaoVigente(const TabelaOpcao& tabela, const PosicaoOpcao& posicao) {
    return LerOpcaoVigente(tabela, posicao).has_value();
}

TabelaOpcao TabelaOpcaoICMS(const QString& siglaEstado) {
    const QString uf = siglaEstado.trimmed().toUpper();
    return {u"OPCAOICMS"_s + uf, u"APURAICMS"_s + uf, u"DATAICMS"_s + uf, true};
}

}  // namespace vorb::fiscal
