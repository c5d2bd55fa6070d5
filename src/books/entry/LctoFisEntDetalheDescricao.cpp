#include "books/entry/LctoFisEntDetalheDescricao.h"

#include "framework/data/DescricaoModulo.h"

namespace vorb::entry_detail_description {

QString Selecao() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");
}

void declararDetalhe(DescricaoModulo& d, const Detalhe& detalhe, bool consulta) {
    d.Tabela(detalhe.tabela)
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVELCTOFISENT,T_T.SEQ"))
        .TipoForm(consulta ? TnTipoForm::ntfConGrid : TnTipoForm::ntfCadPersonalizado)
        .Caption(detalhe.caption)
        .CadCons(consulta ? detalhe.classe : detalhe.consulta)
        .PodeAlterarChave(false)
        .ChavePrimaria(detalhe.chavePrimaria)
        .Ordem(QStringLiteral("CodigoEmpresa, ChaveLctoFisEnt, Seq"))
        .VerificaSelecao(Selecao());
}

void declararChaveDocumento(DescricaoModulo& d, const QString& aoSairChave) {
    d.campoEmpresa().LinkKeyFields(QStringLiteral("CODIGOEMPRESA"));
    d.inteiroGrande(QStringLiteral("CHAVELCTOFISENT"))
        .Required(true)
        .Dicionario(QStringLiteral("CHAVELCTOFISENT"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT"))
        .DefOnExit(aoSairChave);
}

void declararEstabData(DescricaoModulo& d, const QString& dicaData) {
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB")).Required(true).Visible(false);
    d.data(QStringLiteral("DATALCTOFIS"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Data Entrada"))
        .Hint(dicaData)
        .Visible(false);
}

}  // namespace vorb::entry_detail_description
