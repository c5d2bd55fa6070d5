#include "framework/db/InsercaoEmMassa.h"

#include <QRegularExpression>
#include <algorithm>

#include "framework/core/Errors.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/TipoCon.h"
#include "framework/db/TnDMConexao.h"

namespace {

void validarIdentificador(const QString& nome) {
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identificador.match(nome).hasMatch())
        throw EnError(QStringLiteral("Nome de tabela ou coluna inválido: %1").arg(nome));
}

// PostgreSQL takes at most 65,535 parameters in a statement.
constexpr int kMaximoParametros = 30000;

}  // namespace

InsercaoEmMassa::InsercaoEmMassa(QString tabela, QStringList colunas, int linhasPorComando)
    : tabela_(std::move(tabela)), colunas_(std::move(colunas)) {
    validarIdentificador(tabela_);
    if (colunas_.isEmpty()) throw EnError(QStringLiteral("Nenhuma coluna informada para %1.").arg(tabela_));
    for (const QString& coluna : colunas_) validarIdentificador(coluna);
    linhasPorComando_ =
        std::clamp(linhasPorComando, 1, std::max(1, kMaximoParametros / static_cast<int>(colunas_.size())));
}

void InsercaoEmMassa::Adicionar(QVariantList linha) {
    if (linha.size() != colunas_.size())
        throw EnError(QStringLiteral("A linha %1 de %2 tem %3 valores para %4 colunas.")
                          .arg(linhas_.size() + 1)
                          .arg(tabela_)
                          .arg(linha.size())
                          .arg(colunas_.size()));
    linhas_.append(std::move(linha));
}

QString InsercaoEmMassa::textoInsercao(int quantidade) const {
    QString texto =
        QStringLiteral("insert into %1 (%2) values ").arg(tabela_, colunas_.join(QStringLiteral(", ")));
    int parametro = 0;
    for (int linha = 0; linha < quantidade; ++linha) {
        texto += linha == 0 ? QStringLiteral("(") : QStringLiteral(", (");
        for (int coluna = 0; coluna < colunas_.size(); ++coluna) {
            if (coluna > 0) texto += QStringLiteral(", ");
            texto += QStringLiteral(":p%1").arg(parametro++);
        }
        texto += QLatin1Char(')');
    }
    return texto;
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
                erro.tipo(),
                QStringLiteral("Linha %1 de %2: %3").arg(i + 1).arg(tabela_, erro.mensagemServidor()),
                erro.restricao(), erro.sql());
        }
    }
    throw EnError(QStringLiteral("Falha ao gravar as linhas %1 a %2 de %3.")
                      .arg(inicio + 1)
                      .arg(inicio + quantidade)
                      .arg(tabela_));
}

void InsercaoEmMassa::Gravar() {
    TnDMConexao& conexao = nDMConexao();
    const bool porLinha = conexao.PegarTipoCon() != TipoCon::PostgreSql;
    const int porComando = porLinha ? 1 : linhasPorComando_;
    conexao.StartTransaction(1);
    try {
        for (int inicio = 0; inicio < linhas_.size(); inicio += porComando) {
            const int quantidade = std::min(porComando, static_cast<int>(linhas_.size()) - inicio);
            if (porLinha) {
                try {
                    gravarBloco(inicio, 1);
                } catch (const Nutilexception::EnErroBanco&) {
                    localizarFalha(inicio, 1);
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
