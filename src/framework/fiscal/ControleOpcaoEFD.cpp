#include "framework/fiscal/ControleOpcaoEFD.h"

using namespace Qt::StringLiterals;

TnUtilOpcaoEFD::TnUtilOpcaoEFD()
    : LeitorOpcao({u"OPCAOEFD"_s, u"APURAEFD"_s, u"DATAEFD"_s, true}, {u"INDINCTRIB"_s,
                                                                       u"REGIMEAPU"_s,
                                                                       u"CONTROLADIFERIMENTO"_s,
                                                                       u"ORDEMCOMPENSACAO"_s,
                                                                       u"CSTAJUSTECREDITO"_s,
                                                                       u"CODIMPOSTOPISCUM"_s,
                                                                       u"VARIMPOSTOPISCUM"_s,
                                                                       u"CODIMPOSTOPISNC"_s,
                                                                       u"VARIMPOSTOPISNC"_s,
                                                                       u"CODIMPOSTOCOFINSCUM"_s,
                                                                       u"VARIMPOSTOCOFINSCUM"_s,
                                                                       u"CODIMPOSTOCOFINSNC"_s,
                                                                       u"VARIMPOSTOCOFINSNC"_s,
                                                                       u"GERARAJUSTEDEBITOAUTOLC"_s,
                                                                       u"JURODUPLICATA"_s,
                                                                       u"DETALHAITEM"_s,
                                                                       u"APURAPIS"_s,
                                                                       u"APURACOFINS"_s,
                                                                       u"INDNATPJ"_s,
                                                                       u"INDATIV"_s,
                                                                       u"FORMARECDEBITOSCP"_s}) {}

QList<int> TnUtilOpcaoEFD::GetOrdemCompensacao() {
    QList<int> passos;
    for (const QString& passo : GetOrdemCompensacaoTexto().split(u';', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int numero = passo.trimmed().toInt(&ok);
        if (ok) passos << numero;
    }
    return passos;
}

TnUtilOpcaoEFD& ControleOpcaoEFD() {
    return LeitorCompartilhado<TnUtilOpcaoEFD>::instancia();
}

void ControleOpcaoEFDDestroy() {
    LeitorCompartilhado<TnUtilOpcaoEFD>::destruir();
}
