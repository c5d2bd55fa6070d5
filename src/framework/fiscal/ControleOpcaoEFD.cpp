#include "framework/fiscal/ControleOpcaoEFD.h"

TnUtilOpcaoEFD::TnUtilOpcaoEFD()
    : LeitorOpcao({QStringLiteral("OPCAOEFD"), QStringLiteral("APURAEFD"), QStringLiteral("DATAEFD"), true},
                  {QStringLiteral("INDINCTRIB"),
                   QStringLiteral("REGIMEAPU"),
                   QStringLiteral("CONTROLADIFERIMENTO"),
                   QStringLiteral("ORDEMCOMPENSACAO"),
                   QStringLiteral("CSTAJUSTECREDITO"),
                   QStringLiteral("CODIMPOSTOPISCUM"),
                   QStringLiteral("VARIMPOSTOPISCUM"),
                   QStringLiteral("CODIMPOSTOPISNC"),
                   QStringLiteral("VARIMPOSTOPISNC"),
                   QStringLiteral("CODIMPOSTOCOFINSCUM"),
                   QStringLiteral("VARIMPOSTOCOFINSCUM"),
                   QStringLiteral("CODIMPOSTOCOFINSNC"),
                   QStringLiteral("VARIMPOSTOCOFINSNC"),
                   QStringLiteral("GERARAJUSTEDEBITOAUTOLC"),
                   QStringLiteral("JURODUPLICATA"),
                   QStringLiteral("DETALHAITEM"),
                   QStringLiteral("APURAPIS"),
                   QStringLiteral("APURACOFINS"),
                   QStringLiteral("INDNATPJ"),
                   QStringLiteral("INDATIV"),
                   QStringLiteral("FORMARECDEBITOSCP")}) {}

QList<int> TnUtilOpcaoEFD::GetOrdemCompensacao() {
    QList<int> passos;
    for (const QString& passo : GetOrdemCompensacaoTexto().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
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
