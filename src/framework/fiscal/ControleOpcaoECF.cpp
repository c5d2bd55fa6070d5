#include "framework/fiscal/ControleOpcaoECF.h"

#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

const vorb::fiscal::TabelaOpcao tabelaECF{u"OPCAOECF"_s, u"APURAECF"_s, u"DATAECF"_s, true};

bool estabTemOpcaoPropria(int empresa, int estab) {
    auto cursor = nDMConexao().ExecuteQuery(
        u"select count(*) from OPCAOECF where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab"_s,
        {empresa, estab});
    return cursor->next() && cursor->value(0).toLongLong() > 0;
}

}  // namespace

TnUtilOpcaoECF::TnUtilOpcaoECF()
    : LeitorOpcao(tabelaECF,
                  {u"FORMATRIBUTLUCRO"_s, u"QUALIFICACAOPJ"_s, u"CODIGOPLANOREFER"_s, u"SITUACAOESPECIAL"_s,
                   u"DATASITUACAOESPECIAL"_s, u"PATRIMONIOREMANESCENTE"_s}) {}

std::optional<vorb::fiscal::LinhaOpcao> TnUtilOpcaoECF::lerLinha(const vorb::fiscal::PosicaoOpcao& posicao) {
    vorb::fiscal::PosicaoOpcao lida = posicao;
    if (posicao.empresa != 0 && posicao.estab != 1 && !estabTemOpcaoPropria(posicao.empresa, posicao.estab))
        lida.estab = 1;
    return vorb::fiscal::LerOpcaoVigente(tabela(), lida, colunas());
}

TnUtilOpcaoECF& ControleOpcaoECF() {
    return LeitorCompartilhado<TnUtilOpcaoECF>::instancia();
}

void ControleOpcaoECFDestroy() {
    LeitorCompartilhado<TnUtilOpcaoECF>::destruir();
}
