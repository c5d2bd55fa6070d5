#include "framework/registers/HaskDMGrupoProduto.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/registers/RegrasCadastro.h"

VORB_REGISTRAR_CLASSE(THaskDMGrupoProduto)
VORB_REGISTRAR_ACOES(THaskDMGrupoProduto)

void DeclararHaskDMGrupoProduto(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("GRUPOPRODUTO"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOGRUPOPRODUTO"))
        .Caption(QStringLiteral("Grupos de Produtos"))
        .CadCons(QStringLiteral("HaskDCGrupoProduto"))
        .PodeAlterarChave(false)
        .VerificaSelecao(QStringLiteral("CodigoEmpresa"));
    d.campoEmpresa().Visible(false);
    d.inteiro(QStringLiteral("CODIGOGRUPOPRODUTO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código"))
        .Hint(QStringLiteral("Informe o código do grupo; vazio, o próximo código livre da empresa"))
        .MinValue(1)
        .MaxLength(9)
        .Colunas(2);
    d.texto(QStringLiteral("DESCRGRUPOPRODUTO"), 60)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe a descrição do grupo de produtos"))
        .Colunas(6);
    d.inteiroPequeno(QStringLiteral("TIPOGRUPOPRODUTOSINCO"))
        .DisplayLabel(QStringLiteral("Tipo de estoque (SINCO)"))
        .Hint(QStringLiteral("Informe onde fica o estoque dos produtos do grupo, para o SINCO"))
        .NomesValores({QStringLiteral("No próprio estabelecimento=1"),
                       QStringLiteral("Em outro estabelecimento=2"), QStringLiteral("Diversas=3")})
        .MinValue(1)
        .MaxValue(3)
        .Colunas(3);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMGrupoProduto", DeclararHaskDMGrupoProduto);
}  // namespace

void THaskDMGrupoProduto::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::registers::preencherEmpresaSelecionada(dataSet);
}

void THaskDMGrupoProduto::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    vorb::registers::darCodigoLivre(dataSet, QStringLiteral("GRUPOPRODUTO"),
                                    QStringLiteral("CODIGOGRUPOPRODUTO"), {QStringLiteral("CODIGOEMPRESA")});
}

void THaskDMGrupoProduto::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    vorb::registers::conferirLigacao(*this, QStringLiteral("CODIGOEMPRESA"), QStringLiteral("NOMEEMPRESA"),
                                     QStringLiteral("A empresa %1 não está cadastrada."));
    vorb::registers::conferirPreenchido(nClientDataSet().FieldByName(u"DESCRGRUPOPRODUTO"),
                                        QStringLiteral("Informe a descrição do grupo de produtos."));
}

void THaskDMGrupoProduto::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& grupo = dataSet.FieldByName(u"CODIGOGRUPOPRODUTO");
    vorb::registers::conferirExclusao(QStringLiteral("GRUPOPRODUTO"),
                                      {dataSet.FieldByName(u"CODIGOEMPRESA").Value(), grupo.Value()},
                                      QStringLiteral("o grupo de produtos %1 - %2")
                                          .arg(grupo.AsInteger())
                                          .arg(dataSet.FieldByName(u"DESCRGRUPOPRODUTO").AsString()));
}

void THaskDMGrupoProduto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe,
                                       QStringLiteral("Grupos de Produtos"), 4);
}
