#include "books/entry/LctoFisEntDetalheDescricao.h"

#include "books/details/LctoFisDetalhe.h"
#include "framework/data/DescricaoModulo.h"

using namespace Qt::StringLiterals;

namespace vorb::entry_detail_description {

namespace R = vorb::detail_record;

QString Selecao() {
    return R::SelecaoDocumento();
}

void declararDetalhe(DescricaoModulo& d, const Detalhe& detalhe, bool consulta) {
    d.Tabela(detalhe.tabela)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVELCTOFISENT,T_T.SEQ"_s)
        .TipoForm(consulta ? TnTipoForm::ntfConGrid : TnTipoForm::ntfCadPersonalizado)
        .Caption(detalhe.caption)
        .CadCons(consulta ? detalhe.classe : detalhe.consulta)
        .PodeAlterarChave(false)
        .ChavePrimaria(detalhe.chavePrimaria)
        .Ordem(u"CodigoEmpresa, ChaveLctoFisEnt, Seq"_s)
        .VerificaSelecao(Selecao());
}

void declararChaveDocumento(DescricaoModulo& d, const QString& aoSairChave) {
    R::DeclararChaveDocumento(d, R::Livro::Entrada).DefOnExit(aoSairChave);
}

void declararEstabData(DescricaoModulo& d, const QString& dicaData) {
    R::DeclararEstabData(d).DisplayLabel(u"Data Entrada"_s).Hint(dicaData);
    d.campo(u"CODIGOESTAB"_s).Visible(false);
}

}  // namespace vorb::entry_detail_description
