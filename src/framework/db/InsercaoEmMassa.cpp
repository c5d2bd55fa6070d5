#include "framework/db/InsercaoEmMassa.h"

#include <QRegularExpression>
#include <algorithm>

#include "framework/core/Errors.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/TipoCon.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

void validarIdentificador(const QString& nome) {
    static const QRegularExpression identificador(u"^[A-Za-z][A-Za-z0-9_$]*$"_s);
    if (!identificador.match(nome).hasMatch())
        throw EnError(u"Nome de tabela ou coluna inválido: %1"_s.arg(nome));
}

// PostgreSQL takes at most 65,535 parameters in a statement.
constexpr int kMaximoParametros = 30000;
// Firebird: the parameters of one EXECUTE BLOCK, and the bytes of their message (the engine takes
// at most 64 KB of input per statement).
constexpr int kMaximoParametrosBloco = 255;
constexpr int kMaximoBytesBloco = 48000;

// Bytes a row of `colunas` of `tabela` takes in a Firebird statement's input message (each value,
// its length for texts and its null flag), from the catalogue.
int bytesDaLinhaFirebird(const QString& tabela, const QStringList& colunas) {
    auto cursor = nDMConexao().ExecuteQuery(
        u"select sum(f.RDB$FIELD_LENGTH + 4) from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
        u"f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = :pTabela"_s,
        {tabela.toUpper()});
    int total = 0;
    if (cursor->next()) total = cursor->value(0).toInt();
    // Columns not found are left to the server's own error; the whole table bounds the row.
    return std::max(total, 8 * static_cast<int>(colunas.size()));
}

}  // namespace

InsercaoEmMassa::InsercaoEmMassa(QString tabela, QStringList colunas, int linhasPorComando)
    : tabela_(std::move(tabela)), colunas_(std::move(colunas)) {
    validarIdentificador(tabela_);
    if (colunas_.isEmpty()) throw EnError(u"Nenhuma coluna informada para %1."_s.arg(tabela_));
    for (const QString& coluna : colunas_) validarIdentificador(coluna);
    linhasPorComando_ =
        std::clamp(linhasPorComando, 1, std::max(1, kMaximoParametros / static_cast<int>(colunas_.size())));
}

void InsercaoEmMassa::Adicionar(QVariantList linha) {
    if (linha.size() != colunas_.size())
        throw EnError(u"A linha %1 de %2 tem %3 valores para %4 colunas."_s.arg(linhas_.size() + 1)
                          .arg(tabela_)
                          .arg(linha.size())
                          .arg(colunas_.size()));
    linhas_.append(std::move(linha));
}

QString InsercaoEmMassa::textoInsercao(int quantidade) const {
    if (quantidade > 1 && nDMConexao().PegarTipoCon() == TipoCon::Firebird)
        return textoBlocoFirebird(quantidade);
    QString texto = u"insert into %1 (%2) values "_s.arg(tabela_, colunas_.join(u", "_s));
    int parametro = 0;
    for (int linha = 0; linha < quantidade; ++linha) {
        texto += linha == 0 ? u"("_s : u", ("_s;
        for (int coluna = 0; coluna < colunas_.size(); ++coluna) {
            if (coluna > 0) texto += u", "_s;
            texto += u":p%1"_s.arg(parametro++);
        }
        texto += u')';
    }
    return texto;
}

// Firebird has no multi-row insert: the rows go as one EXECUTE BLOCK whose parameters take the
// types of the columns they fill, with one insert per row inside.
QString InsercaoEmMassa::textoBlocoFirebird(int quantidade) const {
    QStringList parametros;
    QString corpo;
    const QString insercao = u"insert into %1 (%2) values ("_s.arg(tabela_, colunas_.join(u", "_s));
    int parametro = 0;
    for (int linha = 0; linha < quantidade; ++linha) {
        corpo += insercao;
        for (int coluna = 0; coluna < colunas_.size(); ++coluna, ++parametro) {
            parametros << u"p%1 type of column %2.%3 = :p%1"_s.arg(parametro).arg(tabela_,
                                                                                  colunas_.at(coluna));
            if (coluna > 0) corpo += u", "_s;
            // The block's own variables, quoted so that the layer does not take them for parameters.
            corpo += u":\"P%1\""_s.arg(parametro);
        }
        corpo += u");\n"_s;
    }
    return u"execute block (%1) as begin\n%2end"_s.arg(parametros.join(u", "_s), corpo);
}

void InsercaoEmMassa::gravarBloco(int inicio, int quantidade) {
    QVariantList valores;
    valores.reserve(quantidade * colunas_.size());
    for (int i = inicio; i < inicio + quantidade; ++i) valores += linhas_.at(i);
    nDMConexao().Executar(textoInsercao(quantidade), valores);
}

// A multi-row statement that failed does not say which of its rows did: its rows are tried
// again one by one, each under a savepoint, and the first that fails is named.
void InsercaoEmMassa::localizarFalha(int inicio, int quantidade) {
    for (int i = inicio; i < inicio + quantidade; ++i) {
        try {
            nDMConexao().ComSavepoint([&] { gravarBloco(i, 1); });
        } catch (const Nutilexception::EnErroBanco& erro) {
            throw Nutilexception::EnErroBanco(
                erro.tipo(), u"Linha %1 de %2: %3"_s.arg(i + 1).arg(tabela_, erro.mensagemServidor()),
                erro.restricao(), erro.sql());
        }
    }
    throw EnError(
        u"Falha ao gravar as linhas %1 a %2 de %3."_s.arg(inicio + 1).arg(inicio + quantidade).arg(tabela_));
}

void InsercaoEmMassa::Gravar() {
    TnDMConexao& conexao = nDMConexao();
    const bool firebird = conexao.PegarTipoCon() == TipoCon::Firebird;
    int porComando = linhasPorComando_;
    if (firebird && linhas_.size() > 1)
        porComando = std::clamp(std::min(kMaximoParametrosBloco / static_cast<int>(colunas_.size()),
                                         kMaximoBytesBloco / bytesDaLinhaFirebird(tabela_, colunas_)),
                                1, linhasPorComando_);

    conexao.StartTransaction(1);
    try {
        for (int inicio = 0; inicio < linhas_.size(); inicio += porComando) {
            const int quantidade = std::min(porComando, static_cast<int>(linhas_.size()) - inicio);
            // A Firebird statement that fails leaves the transaction as it was: no savepoint needed.
            if (firebird) {
                try {
                    gravarBloco(inicio, quantidade);
                } catch (const Nutilexception::EnErroBanco&) {
                    localizarFalha(inicio, quantidade);
                }
                continue;
            }
            try {
                conexao.ComSavepoint([&] { gravarBloco(inicio, quantidade); });
            } catch (const Nutilexception::EnErroBanco&) {
                localizarFalha(inicio, quantidade);
            }
        }
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
    linhas_.clear();
}
