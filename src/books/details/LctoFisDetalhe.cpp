#include "books/details/LctoFisDetalhe.h"

#include <QHash>

#include "framework/app/Acoes.h"
#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"

using namespace Qt::StringLiterals;

namespace vorb::detail_record {

namespace {

// The declared records by class name (editable and twin), upper case.
QHash<QString, const Declaracao*>& declarados() {
    static QHash<QString, const Declaracao*> mapa;
    return mapa;
}

bool documento(const Declaracao& d) {
    return d.livro != Livro::Cadastro;
}

// A key column that numbers the document's rows 1, 2, 3 ...
bool numeroLinha(const QString& coluna) {
    return coluna == u"SEQ"_s || coluna == u"SEQSAI"_s || coluna.startsWith(u"SEQENTSPED"_s) ||
           coluna.startsWith(u"SEQSAISPED"_s);
}

QString semT(const QString& classe) {
    return classe.startsWith(u'T') ? classe.mid(1) : classe;
}

QString categoria(const Declaracao& d, bool consulta) {
    const Acao& acao = consulta ? d.acaoConsulta : d.acao;
    if (!acao.categoria.isEmpty()) return acao.categoria;
    switch (d.livro) {
        case Livro::Entrada:
            return consulta ? u"02 Movimentos\\10 Entradas\\28 -SPED"_s
                            : u"20 Movimentos\\10 Entradas\\240 -SPED"_s;
        case Livro::Saida:
            return consulta ? u"02 Movimentos\\20 Saídas\\50 -SPED"_s
                            : u"20 Movimentos\\20 Saídas\\340 -SPED"_s;
        case Livro::Cadastro:
            break;
    }
    return consulta ? u"01 Cadastros\\35 -SPED"_s : u"10 Cadastros\\130 -SPED"_s;
}

QString selecao(const Declaracao& d) {
    return documento(d) ? SelecaoDocumento() : d.selecao;
}

void gerarAcao(const Declaracao& d, bool consulta, TnActionList& lista, const TnExecutarAcao& onExecute,
               const TnPerModulos& modulos) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    const Acao& acao = consulta ? d.acaoConsulta : d.acao;
    const QString caption = !acao.caption.isEmpty() ? acao.caption : d.caption;
    TnAction& a = lista.CriarAction(TnClasseAcao{consulta ? d.consulta : d.classe, selecao(d)}, onExecute)
                      .SetCategory(categoria(d, consulta))
                      .SetCaption(caption)
                      .SetVerificaSelecao(selecao(d));
    if (acao.ordem != 0) a.SetMenuIndex(acao.ordem);
    if (acao.separador) a.SetMenuSeparador(true);
    if (acao.criarHTTP) a.SetCriarHTTP(*acao.criarHTTP);
    // A twin exists to be opened by name: no menu item and no right of its own.
    if (consulta || acao.soPorNome) a.SetControlaDireito(false).SetCriarMenu(false);
}

}  // namespace

QString SelecaoDocumento() {
    return u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
}

QString CampoChaveDocumento(Livro livro) {
    switch (livro) {
        case Livro::Entrada:
            return u"CHAVELCTOFISENT"_s;
        case Livro::Saida:
            return u"CHAVELCTOFISSAI"_s;
        case Livro::Cadastro:
            break;
    }
    return {};
}

QStringList ColunasChave(const Declaracao& d) {
    if (!documento(d)) return d.chave;
    return QStringList{u"CODIGOEMPRESA"_s, CampoChaveDocumento(d.livro)} + d.chave;
}

CampoDescrito& DeclararChaveDocumento(DescricaoModulo& d, Livro livro) {
    const QString campoChave = CampoChaveDocumento(livro);
    d.campoEmpresa().LinkKeyFields(u"CODIGOEMPRESA"_s);
    return d.inteiroGrande(campoChave)
        .Required(true)
        .Dicionario(campoChave)
        .LinkKeyFields(u"CODIGOEMPRESA;"_s + campoChave)
        .LinkDirecionaCadastro(false);
}

CampoDescrito& DeclararEstabData(DescricaoModulo& d) {
    d.campoEstab().LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB"_s);
    return d.data(u"DATALCTOFIS"_s).Required(true).Visible(false).Dicionario(u"DICDATA"_s);
}

CampoDescrito& DeclararValor(DescricaoModulo& d, const QString& campo, const QString& rotulo) {
    return d.decimal(campo, 18, 2).DisplayLabel(rotulo).DisplayFormat(u"#,##0.00"_s);
}

CampoDescrito& DeclararValorObrigatorio(DescricaoModulo& d, const QString& campo, const QString& rotulo,
                                        double minimo, qint64 maximo, const QString& mensagem) {
    return DeclararValor(d, campo, rotulo)
        .Required(true)
        .DefaultExpression(u"0"_s)
        .MinValue(minimo)
        .MaxValue(maximo)
        .ConstraintErrorMessage(mensagem);
}

void Declarar(DescricaoModulo& d, const Declaracao& declaracao, bool consulta) {
    const QStringList chave = ColunasChave(declaracao);
    const QStringList ordem = declaracao.ordem.isEmpty() ? chave : declaracao.ordem;
    QStringList ordemSQL;
    for (const QString& coluna : ordem) ordemSQL << u"T_T."_s + coluna;
    d.Tabela(declaracao.tabela)
        .OrderBy(u"ORDER BY "_s + ordemSQL.join(u','))
        .Caption(declaracao.caption)
        .TipoForm(consulta ? TnTipoForm::ntfConGrid : declaracao.tipoForm)
        .CadCons(semT(consulta ? declaracao.classe : declaracao.consulta))
        .PodeAlterarChave(false)
        .ChavePrimaria(chave.join(u';'))
        .Ordem(ordem.join(u", "_s))
        .VerificaSelecao(selecao(declaracao));
    if (!declaracao.ordemCaption.isEmpty()) d.OrdemCaption(declaracao.ordemCaption);

    QString primeiroProprio;
    if (documento(declaracao)) {
        DeclararChaveDocumento(d, declaracao.livro);
        for (const QString& coluna : declaracao.chave)
            if (numeroLinha(coluna)) {
                d.inteiroPequeno(coluna).Required(true).Dicionario(u"SEQSMALLINT"_s);
                if (primeiroProprio.isEmpty()) primeiroProprio = coluna;
            }
        DeclararEstabData(d);
    }
    const std::size_t antes = d.campos().size();
    if (declaracao.campos) declaracao.campos(d, consulta);
    if (primeiroProprio.isEmpty() && d.campos().size() > antes) primeiroProprio = d.campos()[antes].nome();
    // The document's header, which the screen shows above, stays apart from the record's fields.
    if (!declaracao.registro.isEmpty() && !primeiroProprio.isEmpty())
        d.campo(primeiroProprio).CaptionSeparador(u"Registro "_s + declaracao.registro);
}

const Declaracao* Procurar(const QString& classe) {
    return declarados().value(classe.toUpper(), nullptr);
}

Registro::Registro(const Declaracao& declaracao) : declaracao_(declaracao) {
    const Declaracao* d = &declaracao_;
    Declarar(DescricoesRegistradas().descrever(d->classe), *d, false);
    declarados().insert(d->classe.toUpper(), d);
    Nutilform::RegistrarGerarPrincAction(
        d->classe, [d](TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos) {
            gerarAcao(*d, false, lista, onExecute, modulos);
        });
    if (!d->comConsulta) return;
    Declarar(DescricoesRegistradas().descrever(d->consulta), *d, true);
    declarados().insert(d->consulta.toUpper(), d);
    Nutilform::RegistrarGerarPrincAction(
        d->consulta, [d](TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos) {
            gerarAcao(*d, true, lista, onExecute, modulos);
        });
}

Registro::~Registro() {
    Nutilform::DesregistrarGerarPrincAction(declaracao_.classe);
    declarados().remove(declaracao_.classe.toUpper());
    if (!declaracao_.comConsulta) return;
    Nutilform::DesregistrarGerarPrincAction(declaracao_.consulta);
    declarados().remove(declaracao_.consulta.toUpper());
}

}  // namespace vorb::detail_record
