#include "framework/registers/HaskDMMunicipio.h"

#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/ResolvedorLookup.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDMMunicipio)

void DeclararHaskDMMunicipio(DescricaoModulo& d) {
    d.Tabela(u"MUNICIPIO"_s)
        .OrderBy(u"ORDER BY T_T.SIGLAESTADO, T_T.NOMEMUNIC"_s)
        .Caption(u"Municípios"_s)
        .CadCons(u"HaskDCMunicipio"_s)
        .PodeAlterarChave(false);
    d.texto(u"SIGLAESTADO"_s, 2)
        .Required(true)
        .Dicionario(u"SIGLAESTADO"_s)
        .Hint(u"Informe a sigla ou o nome do estado"_s)
        .OnSetText(u"nClientDataSetSIGLAESTADOSetText"_s);
    d.inteiro(u"CODIGOMUNIC"_s)
        .Required(true)
        .DisplayLabel(u"Código"_s)
        .Hint(u"Código do município no estado, dado ao gravar"_s)
        .AutoIncrementar(true)
        .Colunas(2);
    d.texto(u"NOMEMUNIC"_s, 60)
        .Required(true)
        .DisplayLabel(u"Nome"_s)
        .Hint(u"Informe o nome do município"_s)
        .Colunas(6);
    d.inteiro(u"CODIGOIBGE"_s).DisplayLabel(u"Código IBGE"_s).Colunas(2);
    d.inteiro(u"CODIGORAIS"_s).DisplayLabel(u"Código RAIS"_s).Colunas(2);
    d.inteiro(u"CODIGOESTAD"_s).DisplayLabel(u"Código estadual"_s).Colunas(2);
    d.texto(u"MASCINSCRMUNIC"_s, 30).DisplayLabel(u"Máscara da inscrição municipal"_s).Colunas(4);
    d.texto(u"SISTEMAISS"_s, 30).DisplayLabel(u"Sistema do ISS"_s).Colunas(4);
    d.texto(u"VERSAOISS"_s, 10)
        .DisplayLabel(u"Versão do ISS"_s)
        .ExpressaoEnabled(u"NOT(VAZIO(SISTEMAISS))"_s)
        .ExpressaoClear(u"VAZIO(SISTEMAISS)"_s)
        .Colunas(2);
    d.decimal(u"TAXARECISSQN"_s, 18, 2)
        .DisplayLabel(u"Taxa de recolhimento do ISSQN"_s)
        .Dicionario(u"DICVALOR"_s);
    d.decimal(u"VALORMINRECISS"_s, 18, 2)
        .DisplayLabel(u"Valor mínimo de recolhimento do ISS"_s)
        .Dicionario(u"DICVALOR"_s);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMMunicipio", DeclararHaskDMMunicipio);
}  // namespace

void THaskDMMunicipio::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    RegistrarHandler(u"nClientDataSetSIGLAESTADOSetText"_s,
                     &THaskDMMunicipio::nClientDataSetSIGLAESTADOSetText);
}

void THaskDMMunicipio::nClientDataSetSIGLAESTADOSetText(TnField& field, const QString& texto) {
    ResolverTextoLookup(*this, field, texto);
}

void THaskDMMunicipio::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const QVariant ibgeEstado = EdFindValueDataSetLookup(u"SIGLAESTADO"_s, u"CODIGOIBGE"_s);
    if (EdFindValueDataSetLookup(u"SIGLAESTADO"_s, u"NOMEESTADO"_s).isNull())
        throw EnField(u"SIGLAESTADO"_s, u"O estado \"%1\" não está cadastrado."_s.arg(
                                            cds.FieldByName(u"SIGLAESTADO").AsString()));
    if (cds.FieldByName(u"NOMEMUNIC").AsString().trimmed().isEmpty())
        throw EnField(u"NOMEMUNIC"_s, u"Informe o nome do município."_s);
    // The IBGE code of a municipality has 7 digits, the first two being its state's.
    const TnField& ibge = cds.FieldByName(u"CODIGOIBGE");
    if (!ibge.IsNull() && !ibgeEstado.isNull() &&
        (ibge.AsInteger() < 1000000 || ibge.AsInteger() / 100000 != ibgeEstado.toInt()))
        throw EnField(u"CODIGOIBGE"_s,
                      u"O código IBGE do município deve ter 7 dígitos e começar pelo código do "
                      "estado (%1)."_s.arg(ibgeEstado.toInt()));
}
