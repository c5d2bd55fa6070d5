#include "cfop/generation/VorbDMCfgCFOP.h"

#include <QRegularExpression>

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/Delta.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/RegraBaseCalculo.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMCfgCFOP)
VORB_REGISTRAR_ACOES(TVorbDMCfgCFOP)

namespace {
const QString caption = u"Naturezas - Configurar Entradas e Saídas"_s;

// Enabled while the row's nature assesses the tax.
QString seApura(const char* flag) {
    return u"IGUAL( EXTERNO(\"PEGARCONFIGCFOP\" , [ CODIGOEMPRESA , CODIGOESTAB , CODIGOCFOP , \"%1\" ]) "
           ", 1 )"_s.arg(QLatin1String(flag));
}

QStringList destinos(bool exclusaoValorAdicional) {
    QStringList lista{u"Isentas=1"_s, u"Outras=2"_s, u"Livre=3"_s};
    if (exclusaoValorAdicional) lista << u"Exclusão do Valor Adicional=4"_s;
    return lista;
}

// The shared configuration, when it exists, reloads what a stored row changed.
TVorbDMDigitacaoCFOP* configuracaoCompartilhada() {
    return Nutilform::CriarDM<TVorbDMDigitacaoCFOP>();
}
}  // namespace

void DeclararVorbDMCfgCFOP(DescricaoModulo& d) {
    d.Tabela(u"CFGCFOP"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOCFOP"_s)
        .Caption(caption)
        .CadCons(u"VorbDCCfgCFOP"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s);
    d.campoEmpresa().LinkKeyFields(u"CODIGOEMPRESA"_s).MaxLength(4);
    d.campoEstab().LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB"_s);
    d.inteiro(u"CODIGOCFOP"_s)
        .Required(true)
        .Dicionario(u"CODIGOCFOP"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s);
    const auto aliquota = [&d](const char* campo, const char* rotulo, const char* hint, const char* flag) {
        d.decimal(QLatin1String(campo), 18, 2)
            .DisplayLabel(QString::fromUtf8(rotulo))
            .DisplayFormat(u"#,##0.00"_s)
            .MaxLength(6)
            .DisplayWidth(6)
            .Hint(QString::fromUtf8(hint))
            .ExpressaoEnabled(seApura(flag));
    };
    const auto regra = [&d](const char* campo, const char* rotulo, const char* hint, const char* flag) {
        d.texto(QLatin1String(campo), 100)
            .DisplayLabel(QString::fromUtf8(rotulo))
            .Hint(QString::fromUtf8(hint))
            .ExpressaoEnabled(seApura(flag));
    };
    const auto destino = [&d](const char* campo, const char* rotulo, const char* hint, const char* flag,
                              bool exclusao) {
        d.inteiroPequeno(QLatin1String(campo))
            .DisplayLabel(QString::fromUtf8(rotulo))
            .NomesValores(destinos(exclusao))
            .Hint(QString::fromUtf8(hint))
            .ExpressaoEnabled(seApura(flag));
    };
    aliquota("ALIQICMS", "Alíquota Padrão ICMS",
             "Informe um valor padrão para alíquota do ICMS para esta natureza. Use 999,99 para zerar o "
             "valor do ICMS",
             "ApuraICMS");
    regra("REGRABASEICMS", "Regra Base Cálculo ICMS",
          "Monte a fórmula padrão para encontrar a base de cálculo do ICMS para esta natureza", "ApuraICMS");
    destino("DESTINODIFICMS", "Destino Diferença ICMS",
            "Informe o local para destino da diferença do ICMS padrão para esta natureza", "ApuraICMS", true);
    aliquota("ALIQISS", "Alíquota Padrão ISS",
             "Informe um valor padrão para alíquota do ISS para esta natureza. Use 999,99 para zerar o valor "
             "do ISS",
             "ApuraISS");
    regra("REGRABASEISS", "Regra Base Cálculo ISS",
          "Monte a fórmula padrão para encontrar a base de cálculo do ISS para esta natureza", "ApuraISS");
    destino("DESTINODIFISS", "Destino Diferença ISS",
            "Informe o local para destino da diferença do ISS padrão para esta natureza", "ApuraISS", false);
    regra("REGRABASEIPI", "Regra Base Cálculo IPI",
          "Monte a fórmula padrão para encontrar a base de cálculo do IPI para esta natureza", "ApuraIPI");
    destino("DESTINODIFIPI", "Destino Diferença IPI",
            "Informe o local para destino da diferença do IPI padrão para esta natureza", "ApuraIPI", false);
    d.inteiroPequeno(u"CODIGOHISTFIS"_s)
        .Dicionario(u"CODIGOHISTFIS"_s)
        .Hint(u"Informe um código de histórico/observação padrão para esta natureza"_s);
    d.inteiroPequeno(u"CODIGOTIPODCTOSINTEGRA"_s)
        .Dicionario(u"CODIGOTIPODCTOSINTEGRA"_s)
        .Hint(u"Informe um código do tipo do documento do sintegra para esta natureza"_s);
    d.texto(u"CDMODELO"_s, 2)
        .DisplayLabel(u"Modelo Documento Fiscal SPED"_s)
        .Dicionario(u"CDMODELOSPED"_s)
        .LinkKeyFields(u"CDMODELO"_s);
    // The screen shows the fields in groups, one per tax and one for the rest.
    d.campo(u"ALIQICMS"_s).CaptionSeparador(u"ICMS"_s);
    d.campo(u"ALIQISS"_s).CaptionSeparador(u"ISS"_s);
    d.campo(u"REGRABASEIPI"_s).CaptionSeparador(u"IPI"_s);
    d.campo(u"CODIGOHISTFIS"_s).CaptionSeparador(u"Outros"_s);
}

namespace {
const RegistroDescricaoModulo descricao("TVorbDMCfgCFOP", DeclararVorbDMCfgCFOP);
}  // namespace

bool AliquotaCfgCFOPValida(double aliquota) {
    return (aliquota > 0 && aliquota <= 100) || Nutil::RoundValor(aliquota - 999.99, 2) == 0;
}

void TVorbDMCfgCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"10 Cadastros\\10 Naturezas"_s)
        .SetCaption(u"Configurar Entradas e Saídas"_s)
        .SetMenuIndex(80)
        .SetOpcaoAdicional(true);
}

void TVorbDMCfgCFOP::DepoisConfigurar(TnFrm* form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    if (!Nutil::EhCloud()) return;
    for (const QString& nome : {u"REGRABASEICMS"_s, u"REGRABASEISS"_s, u"REGRABASEIPI"_s}) {
        TnField& campo = nClientDataSet().FieldByName(nome);
        TnDefinicao& definicao = *campo.Definicao();
        definicao.SetDicionario(QString());
        definicao.SetLinkKeyFields(nome)
            .SetLinkLookupDataSetNome(u"TVorbDCDicRegraBaseCalculo"_s)
            .SetLinkLookupKeyFields(u"DICIONARIO"_s)
            .SetTipoControle(TnTipoControle::ntcLinkEdit);
    }
}

QString TVorbDMCfgCFOP::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab"_s;
}

void TVorbDMCfgCFOP::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    TnClientDataSet& cds = nClientDataSet();
    const TnField& icms = cds.FieldByName(u"ALIQICMS");
    if (!icms.IsNull() && !AliquotaCfgCFOPValida(icms.AsFloat()))
        throw EnField(u"ALIQICMS"_s,
                      u"A alíquota ICMS deve estar entre os valores 0,01 e 100,00 ou igual a 999,99"_s);
    const TnField& iss = cds.FieldByName(u"ALIQISS");
    if (!iss.IsNull() && !AliquotaCfgCFOPValida(iss.AsFloat()))
        throw EnField(u"ALIQISS"_s,
                      u"A alíquota ISS deve estar entre os valores 0,00 e 100,00 ou igual a 999,99"_s);
    // Rule formulas are stored without blanks, as the rule engine reads them.
    bool temRegra = false;
    for (int i = 0; i < cds.FieldCount(); ++i) {
        TnField& campo = cds.Fields(i);
        if (!campo.FieldName().contains(u"REGRA"_s, Qt::CaseInsensitive) || campo.IsNull()) continue;
        QString texto = campo.AsString();
        texto.remove(QRegularExpression(u"\\s"_s));
        if (texto != campo.AsString()) campo.SetValue(texto);
        temRegra = temRegra || !texto.isEmpty();
    }
    if (!temRegra) return;
    // The bases are computed from the document's fiscal values when its lines are typed.
    TnDMRegraBaseCalculo regra;
    regra.RegistrarFIS();
    const struct {
        const char16_t* campo;
        const char* mensagem;
    } regras[] = {{u"REGRABASEICMS", "Problema na fórmula do ICMS!"},
                  {u"REGRABASEISS", "Problema na fórmula do ISS!"},
                  {u"REGRABASEIPI", "Problema na fórmula do IPI!"}};
    for (const auto& r : regras)
        if (!regra.ValidarFormulaFIS(cds.FieldByName(r.campo).AsString()))
            throw EnField(QString::fromUtf16(r.campo), QString::fromUtf8(r.mensagem));
}

void TVorbDMCfgCFOP::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterPost(dataSet);
    if (Importacao()) return;
    if (TVorbDMDigitacaoCFOP* configuracao = configuracaoCompartilhada())
        configuracao->CarregarCFOP(dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                                   dataSet.FieldByName(u"CODIGOESTAB").AsInteger(),
                                   dataSet.FieldByName(u"CODIGOCFOP").AsInteger(), true);
}

void TVorbDMCfgCFOP::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                                       TnDelta& deltaDS, TUpdateKind updateKind) {
    TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    if (updateKind != ukDelete || Importacao()) return;
    if (TVorbDMDigitacaoCFOP* configuracao = configuracaoCompartilhada())
        configuracao->CarregarCFOP(PegarValorDelta(deltaDS, u"CODIGOEMPRESA").toInt(),
                                   PegarValorDelta(deltaDS, u"CODIGOESTAB").toInt(),
                                   PegarValorDelta(deltaDS, u"CODIGOCFOP").toInt(), true);
}

void TVorbDMCfgCFOP::Refresh() {
    TnDMClientDataSet::Refresh();
    if (Importacao()) return;
    if (TVorbDMDigitacaoCFOP* configuracao = configuracaoCompartilhada()) configuracao->Refresh();
}
