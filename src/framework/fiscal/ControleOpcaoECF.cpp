#include "framework/fiscal/ControleOpcaoECF.h"

#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

namespace {

const vorb::fiscal::TabelaOpcao tabelaECF{QStringLiteral("OPCAOECF"), QStringLiteral("APURAECF"),
                                          QStringLiteral("DATAECF"), true};

bool estabTemOpcaoPropria(int empresa, int estab) {
    auto cursor = nDMConexao().ExecuteQuery(
        QStringLiteral(
            "select count(*) from OPCAOECF where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab"),
        {empresa, estab});
    return cursor->next() && cursor->value(0).toLongLong() > 0;
}

}  // namespace

TnUtilOpcaoECF::TnUtilOpcaoECF()
    : LeitorOpcao(tabelaECF,
                  {QStringLiteral("FORMATRIBUTLUCRO"), QStringLiteral("QUALIFICACAOPJ"),
                   QStringLiteral("CODIGOPLANOREFER"), QStringLiteral("SITUACAOESPECIAL"),
                   QStringLiteral("DATASITUACAOESPECIAL"), QStringLiteral("PATRIMONIOREMANESCENTE")}) {}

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
