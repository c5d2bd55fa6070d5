#include "testing/EmpresaTeste.h"

#include <QDateTime>

#include "framework/db/Esquema.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace vorb::test_company {

namespace {

QVariant valorDeExemplo(const DefinicaoColuna& coluna) {
    switch (coluna.tipo) {
        case TipoCampo::Texto:
        case TipoCampo::Memo:
            return u"X"_s;
        case TipoCampo::Char:
            return coluna.tamanho == 1 ? u"0"_s : u"X"_s;
        case TipoCampo::Data:
            return QDate(2000, 1, 1);
        case TipoCampo::TimeStamp:
            return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        default:
            return 0;
    }
}

}  // namespace

void inserirLinha(const QString& tabela, Colunas colunas) {
    QStringList nomes;
    QVariantList valores;
    for (const auto& [nome, valor] : colunas) {
        nomes << QLatin1StringView(nome);
        valores << valor;
    }
    inserirLinha(tabela, std::move(nomes), std::move(valores));
}

void inserirLinha(const QString& tabela, QStringList nomes, QVariantList valores) {
    if (const auto definicao = EsquemaRegistrado().definicao(tabela)) {
        for (const DefinicaoColuna& coluna : definicao->colunas()) {
            if (!coluna.obrigatoria || coluna.padrao.isValid() ||
                nomes.contains(coluna.nome, Qt::CaseInsensitive))
                continue;
            nomes << coluna.nome;
            valores << valorDeExemplo(coluna);
        }
    }
    QStringList parametros;
    for (qsizetype i = 0; i < nomes.size(); ++i) parametros << u":p%1"_s.arg(i);
    nDMConexao().ExecuteCommand(
        u"insert into %1 (%2) values (%3)"_s.arg(tabela, nomes.join(u", "_s), parametros.join(u", "_s)),
        valores);
}

void inserirEmpresa(int codigo, const QString& nome, const QString& cnpj) {
    inserirLinha(u"EMPRESA"_s, {{"CODIGOEMPRESA", codigo},
                                {"NOMEEMPRESA", nome.isEmpty() ? u"Empresa %1"_s.arg(codigo) : nome},
                                {"INSCRFEDERAL", cnpj.isEmpty() ? QVariant() : QVariant(cnpj)}});
}

void inserirEstab(int empresa, int estab, const QString& estado, const QString& nome) {
    inserirLinha(u"ESTAB"_s, {{"CODIGOEMPRESA", empresa},
                              {"CODIGOESTAB", estab},
                              {"NOMEESTAB", nome.isEmpty() ? u"Filial %1"_s.arg(estab) : nome},
                              {"SIGLAESTADO", estado}});
}

void inserirMunicipio(const QString& estado, int codigo, const QString& nome) {
    inserirLinha(u"MUNICIPIO"_s, {{"SIGLAESTADO", estado}, {"CODIGOMUNIC", codigo}, {"NOMEMUNIC", nome}});
}

void inserirPessoa(int codigo, const QString& nome, const QString& estado) {
    inserirLinha(u"PESSOA"_s, {{"CODIGOPESSOA", codigo}, {"NOMEPESSOA", nome}, {"SIGLAESTADO", estado}});
}

void inserirProduto(int empresa, qint64 codigo, const QString& descricao) {
    inserirLinha(u"PRODUTO"_s,
                 {{"CODIGOEMPRESA", empresa}, {"CODIGOPRODUTO", codigo}, {"DESCRPRODUTO", descricao}});
}

void inserirCfop(int empresa, int estab, int cfop, const QString& descricao) {
    inserirLinha(
        u"CFOP"_s,
        {{"CODIGOEMPRESA", empresa}, {"CODIGOESTAB", estab}, {"CODIGOCFOP", cfop}, {"DESCRCFOP", descricao}});
}

void inserirDocumento(const QString& livro, int empresa, int estab, qint64 chave, const QDate& data) {
    const QByteArray colunaChave = (u"CHAVELCTOFIS"_s + livro).toLatin1();
    inserirLinha(u"LCTOFIS"_s + livro, {{"CODIGOEMPRESA", empresa},
                                        {colunaChave.constData(), chave},
                                        {"CODIGOESTAB", estab},
                                        {"CODIGOPESSOA", kPessoa},
                                        {"NUMERONF", chave},
                                        {"ESPECIENF", u"NF"_s},
                                        {"DATALCTOFIS", data},
                                        {"VALORCONTABIL", 1000}});
}

void criarEmpresasTeste() {
    inserirEmpresa(1);
    inserirEmpresa(2);
    inserirEstab(1, 1, u"SC"_s);
    inserirEstab(1, 2, u"MG"_s);
    inserirEstab(1, 3, u"TO"_s);
    inserirEstab(2, 1, u"SP"_s);
}

void criarEmpresaTeste() {
    criarEmpresasTeste();
    inserirPessoa(kPessoa);
    inserirProduto(kEmpresa, kProduto);
    inserirCfop(kEmpresa, kEstab, 1102);
    inserirCfop(kEmpresa, kEstab, 5102);
    inserirDocumento(u"ENT"_s, kEmpresa, kEstab, kChaveDocumento, kDataDocumento);
    inserirDocumento(u"SAI"_s, kEmpresa, kEstab, kChaveDocumento, kDataDocumento);
}

}  // namespace vorb::test_company
