#include "framework/registers/HaskDMMunicipio.h"

#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/ResolvedorLookup.h"

VORB_REGISTRAR_CLASSE(THaskDMMunicipio)

void DeclararHaskDMMunicipio(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("MUNICIPIO"))
        .OrderBy(QStringLiteral("ORDER BY T_T.SIGLAESTADO, T_T.NOMEMUNIC"))
        .Caption(QStringLiteral("Municípios"))
        .CadCons(QStringLiteral("HaskDCMunicipio"))
        .PodeAlterarChave(false);
    d.texto(QStringLiteral("SIGLAESTADO"), 2)
        .Required(true)
        .Dicionario(QStringLiteral("SIGLAESTADO"))
        .Hint(QStringLiteral("Informe a sigla ou o nome do estado"))
        .OnSetText(QStringLiteral("nClientDataSetSIGLAESTADOSetText"));
    d.inteiro(QStringLiteral("CODIGOMUNIC"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código"))
        .Hint(QStringLiteral("Código do município no estado, dado ao gravar"))
        .AutoIncrementar(true)
        .Colunas(2);
    d.texto(QStringLiteral("NOMEMUNIC"), 60)
        .Required(true)
        .DisplayLabel(QStringLiteral("Nome"))
        .Hint(QStringLiteral("Informe o nome do município"))
        .Colunas(6);
    d.inteiro(QStringLiteral("CODIGOIBGE")).DisplayLabel(QStringLiteral("Código IBGE")).Colunas(2);
    d.inteiro(QStringLiteral("CODIGORAIS")).DisplayLabel(QStringLiteral("Código RAIS")).Colunas(2);
    d.inteiro(QStringLiteral("CODIGOESTAD")).DisplayLabel(QStringLiteral("Código estadual")).Colunas(2);
    d.texto(QStringLiteral("MASCINSCRMUNIC"), 30)
        .DisplayLabel(QStringLiteral("Máscara da inscrição municipal"))
        .Colunas(4);
    d.texto(QStringLiteral("SISTEMAISS"), 30).DisplayLabel(QStringLiteral("Sistema do ISS")).Colunas(4);
    d.texto(QStringLiteral("VERSAOISS"), 10)
        .DisplayLabel(QStringLiteral("Versão do ISS"))
        .ExpressaoEnabled(QStringLiteral("NOT(VAZIO(SISTEMAISS))"))
        .ExpressaoClear(QStringLiteral("VAZIO(SISTEMAISS)"))
        .Colunas(2);
    d.decimal(QStringLiteral("TAXARECISSQN"), 18, 2)
        .DisplayLabel(QStringLiteral("Taxa de recolhimento do ISSQN"))
        .Dicionario(QStringLiteral("DICVALOR"));
    d.decimal(QStringLiteral("VALORMINRECISS"), 18, 2)
        .DisplayLabel(QStringLiteral("Valor mínimo de recolhimento do ISS"))
        .Dicionario(QStringLiteral("DICVALOR"));
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMMunicipio", DeclararHaskDMMunicipio);
}  // namespace

void THaskDMMunicipio::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    RegistrarHandler(QStringLiteral("nClientDataSetSIGLAESTADOSetText"),
                     &THaskDMMunicipio::nClientDataSetSIGLAESTADOSetText);
}

void THaskDMMunicipio::nClientDataSetSIGLAESTADOSetText(TnField& field, const QString& texto) {
    ResolverTextoLookup(*this, field, texto);
}

void THaskDMMunicipio::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const QVariant ibgeEstado =
        EdFindValueDataSetLookup(QStringLiteral("SIGLAESTADO"), QStringLiteral("CODIGOIBGE"));
    if (EdFindValueDataSetLookup(QStringLiteral("SIGLAESTADO"), QStringLiteral("NOMEESTADO")).isNull())
        throw EnField(QStringLiteral("SIGLAESTADO"), QStringLiteral("O estado \"%1\" não está cadastrado.")
                                                         .arg(cds.FieldByName(u"SIGLAESTADO").AsString()));
    if (cds.FieldByName(u"NOMEMUNIC").AsString().trimmed().isEmpty())
        throw EnField(QStringLiteral("NOMEMUNIC"), QStringLiteral("Informe o nome do município."));
    // The IBGE code of a municipality has 7 digits, the first two being its state's.
    const TnField& ibge = cds.FieldByName(u"CODIGOIBGE");
    if (!ibge.IsNull() && !ibgeEstado.isNull() &&
        (ibge.AsInteger() < 1000000 || ibge.AsInteger() / 100000 != ibgeEstado.toInt()))
        throw EnField(QStringLiteral("CODIGOIBGE"),
                      QStringLiteral("O código IBGE do município deve ter 7 dígitos e começar pelo código do "
                                     "estado (%1).")
                          .arg(ibgeEstado.toInt()));
}
