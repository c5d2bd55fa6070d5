#include "shell/VorbSSplash.h"

#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbSSplash)

namespace {

// The products of the suite, one text split at every ";".
const QString ItensSplash = QStringLiteral(
    "Contábil;Folha de Pagamento;Cadastros Gerais;Arquivos SPED;Estoque;Patrimônio;Agenda Tributária;"
    "Escrita Fiscal;Gestão do Escritório");

}  // namespace

QStringList TVorbSSplash::GetListaSplashItens() const {
    return ItensSplash.split(QLatin1Char(';'));
}
