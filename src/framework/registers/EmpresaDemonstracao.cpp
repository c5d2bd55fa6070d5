#include "framework/registers/EmpresaDemonstracao.h"

#include <QRandomGenerator>
#include <QTextStream>
#include <QVariant>
#include <map>
#include <vector>

#include "framework/app/Usuario.h"
#include "framework/core/Errors.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/registers/ValidacaoDocumento.h"

using namespace Qt::StringLiterals;

namespace vorb::demo_company {

namespace {

const QString NomeEmpresa = u"COMERCIAL DEMONSTRAÇÃO LTDA"_s;

// One row of a table: the first `chaves` columns are its key.
struct Linha {
    QString tabela;
    int chaves;
    QStringList colunas;
    QVariantList valores;
};

QString parametros(int quantidade, int inicio = 0) {
    QStringList nomes;
    for (int i = 0; i < quantidade; ++i) nomes << u":p%1"_s.arg(inicio + i);
    return nomes.join(u", "_s);
}

bool existe(const QString& tabela, const QStringList& chaves, const QVariantList& valores) {
    QStringList condicao;
    for (int i = 0; i < chaves.size(); ++i) condicao << u"%1 = :p%2"_s.arg(chaves[i]).arg(i);
    auto cursor = nDMConexao().ExecuteQuery(
        u"select count(*) from %1 where %2"_s.arg(tabela, condicao.join(u" and "_s)),
        ValoresSql(valores.mid(0, chaves.size())));
    return cursor->next() && cursor->value(0).toInt() > 0;
}

bool inserirSeFaltar(const Linha& linha) {
    return InserirSeFaltar(linha.tabela, linha.chaves, linha.colunas, linha.valores);
}

// By name, so that the steps run in a fixed order.
std::map<QString, PassoDemonstracao>& passos() {
    static std::map<QString, PassoDemonstracao> registrados;
    return registrados;
}

}  // namespace

bool InserirSeFaltar(const QString& tabela, int chaves, const QStringList& colunas,
                     const QVariantList& valores) {
    if (existe(tabela, colunas.mid(0, chaves), valores)) return false;
    nDMConexao().ExecuteCommand(
        u"insert into %1 (%2) values (%3)"_s.arg(tabela, colunas.join(u", "_s),
                                                 parametros(static_cast<int>(colunas.size()))),
        ValoresSql(valores));
    return true;
}

void RegistrarPassoDemonstracao(const QString& nome, PassoDemonstracao passo) {
    passos()[nome] = std::move(passo);
}

void DesregistrarPassoDemonstracao(const QString& nome) {
    passos().erase(nome);
}

QStringList PassosDemonstracao() {
    QStringList nomes;
    for (const auto& [nome, passo] : passos()) nomes << nome;
    return nomes;
}

namespace {

std::vector<Linha> linhasDemonstracao() {
    const QStringList municipio{u"SIGLAESTADO"_s, u"CODIGOMUNIC"_s, u"NOMEMUNIC"_s, u"CODIGOIBGE"_s};
    const QStringList estab{u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s,   u"NOMEESTAB"_s,
                            u"TIPOINSCR"_s,     u"INSCRFEDERAL"_s,  u"SIGLAESTADO"_s,
                            u"CODIGOMUNIC"_s,   u"ENDERECOESTAB"_s, u"CEPENDERESTAB"_s};
    const QStringList pessoa{u"CODIGOPESSOA"_s, u"NOMEPESSOA"_s,  u"TIPOINSCR"_s,
                             u"INSCRFEDERAL"_s, u"SIGLAESTADO"_s, u"CODIGOMUNIC"_s};
    const QStringList produto{u"CODIGOEMPRESA"_s,      u"CODIGOPRODUTO"_s, u"DESCRPRODUTO"_s,
                              u"CODIGOGRUPOPRODUTO"_s, u"UNIDADEMEDIDA"_s, u"CODIGONCM"_s};
    const int cnpj = static_cast<int>(TipoInscricao::CNPJ);
    const int cpf = static_cast<int>(TipoInscricao::CPF);
    const int exterior = static_cast<int>(TipoInscricao::Exterior);

    std::vector<Linha> linhas;
    // Municipalities are numbered within their state; the IBGE code goes beside.
    for (const auto& [uf, codigo, nome, ibge] : {std::tuple{"SC", 1, "Florianópolis", 4205407},
                                                 {"SC", 2, "Joinville", 4209102},
                                                 {"SP", 1, "São Paulo", 3550308},
                                                 {"SP", 2, "Campinas", 3509502},
                                                 {"PR", 1, "Curitiba", 4106902},
                                                 {"RS", 1, "Porto Alegre", 4314902}})
        linhas.push_back(
            {u"MUNICIPIO"_s, 2, municipio, {QString::fromUtf8(uf), codigo, QString::fromUtf8(nome), ibge}});
    linhas.push_back({u"EMPRESA"_s,
                      1,
                      {u"CODIGOEMPRESA"_s, u"NOMEEMPRESA"_s, u"TIPOINSCR"_s, u"INSCRFEDERAL"_s},
                      {CodigoEmpresa, NomeEmpresa, cnpj, u"11.222.333/0001-81"_s}});
    linhas.push_back({u"ESTAB"_s,
                      2,
                      estab,
                      {CodigoEmpresa, 1, u"MATRIZ FLORIANÓPOLIS"_s, cnpj, u"11.222.333/0001-81"_s, u"SC"_s, 1,
                       u"RUA DAS FLORES"_s, u"88010000"_s}});
    linhas.push_back({u"ESTAB"_s,
                      2,
                      estab,
                      {CodigoEmpresa, 2, u"FILIAL SÃO PAULO"_s, cnpj, u"11.222.333/0002-62"_s, u"SP"_s, 1,
                       u"AVENIDA PAULISTA"_s, u"01310100"_s}});
    for (const auto& [codigo, nome, tipo, inscricao, uf, municipioPessoa] :
         {std::tuple{1, "DISTRIBUIDORA SUL LTDA", cnpj, "45.378.122/0001-54", "SC", 2},
          {2, "INDÚSTRIA PAULISTA S/A", cnpj, "07.351.987/0001-38", "SP", 2},
          {3, "TRANSPORTES CURITIBA LTDA", cnpj, "61.904.230/0001-70", "PR", 1},
          {4, "MERCADO GAÚCHO LTDA", cnpj, "23.045.117/0001-97", "RS", 1},
          {5, "MARIA DA SILVA", cpf, "529.982.247-25", "SC", 1},
          {6, "JOÃO PEREIRA", cpf, "153.509.460-56", "SP", 1},
          {7, "OVERSEAS TRADING INC", exterior, "", "EX", 0}}) {
        const QVariant inscricaoFederal = *inscricao ? QVariant(QString::fromUtf8(inscricao)) : QVariant();
        const QVariant codigoMunicipio = municipioPessoa ? QVariant(municipioPessoa) : QVariant();
        linhas.push_back({u"PESSOA"_s,
                          1,
                          pessoa,
                          {codigo, QString::fromUtf8(nome), tipo, inscricaoFederal, QString::fromUtf8(uf),
                           codigoMunicipio}});
    }
    linhas.push_back({u"GRUPOPRODUTO"_s,
                      2,
                      {u"CODIGOEMPRESA"_s, u"CODIGOGRUPOPRODUTO"_s, u"DESCRGRUPOPRODUTO"_s},
                      {CodigoEmpresa, 1, u"MERCADORIAS PARA REVENDA"_s}});
    for (const auto& [codigo, descricao, unidade, ncm] :
         {std::tuple{1, "ARROZ TIPO 1 5KG", "PCT", "10063021"},
          {2, "FEIJÃO CARIOCA 1KG", "PCT", "07133319"},
          {3, "ÓLEO DE SOJA 900ML", "UN", "15079011"},
          {4, "CAFÉ TORRADO 500G", "PCT", "09012100"},
          {5, "AÇÚCAR CRISTAL 5KG", "PCT", "17019900"},
          {6, "SABÃO EM PÓ 1KG", "CX", "34022000"}})
        linhas.push_back({u"PRODUTO"_s,
                          2,
                          produto,
                          {CodigoEmpresa, codigo, QString::fromUtf8(descricao), 1, QString::fromUtf8(unidade),
                           QString::fromUtf8(ncm)}});
    return linhas;
}

QStringList usuariosQueFaltam() {
    TnDMUsuario& usuarios = nDMUsuario();
    QStringList faltam;
    // Without any user, the administrator too: the first start would not create it any more.
    if (!usuarios.ExisteUsuario()) faltam << TnDMUsuario::NomeAdministrador;
    if (!usuarios.PegarUsuario(NomeUsuarioDemonstracao)) faltam << NomeUsuarioDemonstracao;
    return faltam;
}

}  // namespace

bool FaltamUsuarios() {
    return !usuariosQueFaltam().isEmpty();
}

ResultadoDemonstracao CriarEmpresaDemonstracao(const QString& senhaUsuarios) {
    TnDMConexao& conexao = nDMConexao();
    const QStringList faltam = usuariosQueFaltam();
    if (!faltam.isEmpty() && senhaUsuarios.size() < TnDMUsuario::TamanhoMinimoSenha)
        throw EnError(
            u"Informe uma senha de pelo menos %1 caracteres para os usuários da "
            "demonstração."_s.arg(TnDMUsuario::TamanhoMinimoSenha));
    {
        auto cursor = conexao.ExecuteQuery(
            u"select NOMEEMPRESA from EMPRESA where CODIGOEMPRESA = :pEmpresa"_s, {CodigoEmpresa});
        if (cursor->next() && cursor->value(0).toString() != NomeEmpresa)
            throw EnError(
                u"A empresa %1 já existe neste banco de dados (\"%2\"). A demonstração "
                "precisa de um banco de dados próprio: use a opção --arquivo."_s.arg(CodigoEmpresa)
                    .arg(cursor->value(0).toString()));
    }

    ResultadoDemonstracao resultado;
    conexao.StartTransaction();
    try {
        for (const Linha& linha : linhasDemonstracao())
            if (inserirSeFaltar(linha)) ++resultado.linhasInseridas;
        for (const auto& [nome, passo] : passos()) resultado.linhasInseridas += passo();
        for (const QString& nome : faltam) {
            nDMUsuario().CriarUsuario(nome, senhaUsuarios, nome == TnDMUsuario::NomeAdministrador);
            resultado.usuariosCriados << nome;
        }
        conexao.Commit();
    } catch (...) {
        conexao.RollBack();
        throw;
    }
    return resultado;
}

QString GerarSenhaDemonstracao() {
    static const QString simbolos = u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789"_s;
    QString senha;
    for (int i = 0; i < 16; ++i)
        senha += simbolos.at(static_cast<int>(QRandomGenerator::system()->bounded(simbolos.size())));
    return senha;
}

int ExecutarComandoDemonstracao(const QString& senhaInformada) {
    QTextStream out(stdout);
    const bool gerar = senhaInformada.isEmpty() && FaltamUsuarios();
    const QString senha = gerar ? GerarSenhaDemonstracao() : senhaInformada;
    const ResultadoDemonstracao resultado = CriarEmpresaDemonstracao(senha);
    out << u"Empresa de demonstração %1: %2 registros incluídos."_s.arg(CodigoEmpresa)
               .arg(resultado.linhasInseridas)
        << '\n';
    if (!resultado.usuariosCriados.isEmpty()) {
        out << u"Usuários criados: %1."_s.arg(resultado.usuariosCriados.join(u", "_s)) << '\n';
        // Shown this once only: it is stored as a hash.
        if (gerar)
            out << u"Senha gerada para eles (anote; não será mostrada de novo): %1"_s.arg(senha) << '\n';
    }
    out.flush();
    return 0;
}

}  // namespace vorb::demo_company
