#include "books/entry/LctoFisEntDetalheDescricao.h"

#include "books/details/LctoFisDetalhe.h"
#include "framework/data/DescricaoModulo.h"

namespace vorb::entry_detail_description {

namespace R = vorb::detail_record;

QString Selecao() {
    return R::SelecaoDocumento();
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
    R::DeclararChaveDocumento(d, R::Livro::Entrada).DefOnExit(aoSairChave);
}

void declararEstabData(DescricaoModulo& d, const QString& dicaData) {
    R::DeclararEstabData(d).DisplayLabel(QStringLiteral("Data Entrada")).Hint(dicaData);
    d.campo(QStringLiteral("CODIGOESTAB")).Visible(false);
}

}  // namespace vorb::entry_detail_description
