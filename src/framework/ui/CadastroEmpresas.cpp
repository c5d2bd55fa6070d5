#include "framework/ui/CadastroEmpresas.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>
#include <QStringList>

#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

// The columns a table is recognised by and the columns tried, in order, for its names. Every
// name comes from these lists, never from outside.
const QString ColunaEmpresa = u"CODIGOEMPRESA"_s;
const QString ColunaEstab = u"CODIGOESTAB"_s;
const QStringList NomesEmpresa = {u"NOMEEMPRESA"_s, u"RAZAOSOCIAL"_s};
const QStringList NomesEstab = {u"NOMEESTAB"_s, u"APELIDOESTAB"_s};

QStringList colunasDaTabela(const QSqlDatabase& banco, const QString& tabela) {
    for (const QString& nome : banco.tables(QSql::Tables)) {
        if (nome.compare(tabela, Qt::CaseInsensitive) != 0) continue;
        const QSqlRecord registro = banco.record(nome);
        QStringList colunas;
        for (int i = 0; i < registro.count(); ++i) colunas.append(registro.fieldName(i).toUpper());
        return colunas;
    }
    return {};
}

}  // namespace

QString ItemCadastro::caption() const {
    const QString texto = u"%1"_s.arg(codigo, 4, 10, QLatin1Char('0'));
    return nome.isEmpty() ? texto : texto + u" - "_s + nome;
}

CadastroEmpresas::CadastroEmpresas(TnDMConexao& conexao) : conexao_(conexao) {
    if (!conexao.Conectado()) return;
    const QSqlDatabase banco = conexao.database();
    auto reconhecer = [&](const QString& tabela, const QStringList& chaves, const QStringList& nomes) {
        Tabela result;
        const QStringList colunas = colunasDaTabela(banco, tabela);
        for (const QString& chave : chaves)
            if (!colunas.contains(chave)) return result;
        result.existe = true;
        for (const QString& nome : nomes)
            if (colunas.contains(nome)) {
                result.colunaNome = nome;
                break;
            }
        return result;
    };
    empresa_ = reconhecer(u"EMPRESA"_s, {ColunaEmpresa}, NomesEmpresa);
    estab_ = reconhecer(u"ESTAB"_s, {ColunaEmpresa, ColunaEstab}, NomesEstab);
}

QList<ItemCadastro> CadastroEmpresas::ler(const QString& tabela, const Tabela& definicao,
                                          const QString& colunaCodigo, const QString& condicao,
                                          const ValoresSql& valores) const {
    if (!definicao.existe) return {};
    const QString colunas =
        definicao.colunaNome.isEmpty() ? colunaCodigo : colunaCodigo + u", "_s + definicao.colunaNome;
    std::unique_ptr<SqlCursor> cursor = conexao_.ExecuteQuery(
        u"select %1 from %2 where %3 order by %4"_s.arg(colunas, tabela, condicao, colunaCodigo), valores);
    QList<ItemCadastro> itens;
    while (cursor->next()) {
        ItemCadastro item;
        item.codigo = cursor->value(colunaCodigo).toInt();
        if (!definicao.colunaNome.isEmpty())
            item.nome = cursor->value(definicao.colunaNome).toString().trimmed();
        itens.append(item);
    }
    return itens;
}

QList<ItemCadastro> CadastroEmpresas::empresas() const {
    return ler(u"EMPRESA"_s, empresa_, ColunaEmpresa, u"1 = 1"_s, {});
}

QList<ItemCadastro> CadastroEmpresas::estabs(int codigoEmpresa) const {
    return ler(u"ESTAB"_s, estab_, ColunaEstab, u"CODIGOEMPRESA = :pCodigoEmpresa"_s, {codigoEmpresa});
}

std::optional<ItemCadastro> CadastroEmpresas::empresa(int codigoEmpresa) const {
    const QList<ItemCadastro> itens =
        ler(u"EMPRESA"_s, empresa_, ColunaEmpresa, u"CODIGOEMPRESA = :pCodigoEmpresa"_s, {codigoEmpresa});
    if (itens.isEmpty()) return std::nullopt;
    return itens.first();
}

std::optional<ItemCadastro> CadastroEmpresas::estab(int codigoEmpresa, int codigoEstab) const {
    const QList<ItemCadastro> itens = ler(
        u"ESTAB"_s, estab_, ColunaEstab, u"CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab"_s,
        {codigoEmpresa, codigoEstab});
    if (itens.isEmpty()) return std::nullopt;
    return itens.first();
}

// An empty register accepts any code, so that a new database can be set up from inside the
// program; once it holds rows, only registered codes are accepted.
bool CadastroEmpresas::existeEmpresa(int codigoEmpresa) const {
    return !temEmpresas() || empresa(codigoEmpresa).has_value();
}

bool CadastroEmpresas::existeEstab(int codigoEmpresa, int codigoEstab) const {
    return !estab_.existe || estabs(codigoEmpresa).isEmpty() || estab(codigoEmpresa, codigoEstab).has_value();
}

QString CadastroEmpresas::nomeEmpresa(int codigoEmpresa) const {
    const std::optional<ItemCadastro> item = empresa(codigoEmpresa);
    return item ? item->nome : QString();
}

QString CadastroEmpresas::nomeEstab(int codigoEmpresa, int codigoEstab) const {
    const std::optional<ItemCadastro> item = estab(codigoEmpresa, codigoEstab);
    return item ? item->nome : QString();
}
