// The web edition's front end: log-in, selection, menu, register screens built from the data
// modules' definitions, process screens and the published routines. Talks JSON to the server;
// every request after the log-in carries the session's anti-forgery token.
'use strict';

const estado = { csrf: '', selecao: null };

function el(tag, atributos, ...filhos) {
  const e = document.createElement(tag);
  for (const [nome, valor] of Object.entries(atributos || {})) {
    if (nome === 'texto') e.textContent = valor;
    else if (nome.startsWith('on')) e.addEventListener(nome.slice(2), valor);
    else if (valor === true) e.setAttribute(nome, '');
    else if (valor !== false && valor !== undefined && valor !== null) e.setAttribute(nome, valor);
  }
  for (const f of filhos) if (f !== null && f !== undefined) e.append(f);
  return e;
}
const $ = (id) => document.getElementById(id);

class ErroServidor extends Error {
  constructor(status, corpo) {
    super((corpo && corpo.Erro) || ('Erro ' + status));
    this.status = status;
    this.campo = corpo && corpo.Campo;
    this.parametro = corpo && corpo.Parametro;
  }
}

async function api(metodo, caminho, corpo) {
  const opcoes = { method: metodo, headers: {}, credentials: 'same-origin' };
  if (estado.csrf) opcoes.headers['X-CSRF-Token'] = estado.csrf;
  if (corpo !== undefined) {
    opcoes.headers['Content-Type'] = 'application/json';
    opcoes.body = JSON.stringify(corpo);
  }
  const resposta = await fetch(caminho, opcoes);
  const texto = await resposta.text();
  const dados = texto ? JSON.parse(texto) : {};
  if (resposta.status === 401 && caminho !== '/api/login') { mostrarLogin(); throw new ErroServidor(401, dados); }
  if (!resposta.ok) throw new ErroServidor(resposta.status, dados);
  return dados;
}

function mostrar(id) {
  for (const t of ['tela-login', 'tela-selecao', 'tela-principal']) $(t).hidden = t !== id;
}

// ---- log-in and selection ----

function mostrarLogin() {
  estado.csrf = '';
  mostrar('tela-login');
  $('login-usuario').focus();
}

async function entrar(evento) {
  evento.preventDefault();
  $('login-erro').textContent = '';
  try {
    const r = await api('POST', '/api/login', { usuario: $('login-usuario').value, senha: $('login-senha').value });
    estado.csrf = r.Csrf;
    $('login-senha').value = '';
    $('cab-usuario').textContent = r.Usuario;
    await abrirSelecao();
  } catch (e) { $('login-erro').textContent = e.message; }
}

function opcoes(select, itens, valor) {
  select.replaceChildren(...itens.map((i) => el('option', { value: i.Codigo, texto: `${i.Codigo} - ${i.Nome}` })));
  if (valor) select.value = String(valor);
}

async function carregarEstabs(valor) {
  const empresa = $('sel-empresa').value;
  if (!empresa) return;
  const r = await api('GET', '/api/estabelecimentos?empresa=' + encodeURIComponent(empresa));
  opcoes($('sel-estab'), r.Itens, valor);
}

async function abrirSelecao() {
  mostrar('tela-selecao');
  $('selecao-erro').textContent = '';
  const s = estado.selecao;
  opcoes($('sel-empresa'), (await api('GET', '/api/empresas')).Itens, s && s.Empresa);
  await carregarEstabs(s && s.Estab);
  const hoje = new Date();
  const primeiro = new Date(hoje.getFullYear(), hoje.getMonth(), 1);
  const ultimo = new Date(hoje.getFullYear(), hoje.getMonth() + 1, 0);
  const iso = (d) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
  $('sel-inicio').value = s ? s.Inicio : iso(primeiro);
  $('sel-fim').value = s ? s.Fim : iso(ultimo);
}

async function confirmarSelecao(evento) {
  evento.preventDefault();
  try {
    const r = await api('POST', '/api/selecao', {
      Empresa: Number($('sel-empresa').value), Estab: Number($('sel-estab').value),
      Inicio: $('sel-inicio').value, Fim: $('sel-fim').value,
    });
    estado.selecao = r.Selecao;
    await abrirPrincipal();
  } catch (e) { $('selecao-erro').textContent = e.message; }
}

function dataBR(iso) { return iso ? iso.split('-').reverse().join('/') : ''; }

async function abrirPrincipal() {
  mostrar('tela-principal');
  const s = estado.selecao;
  $('cab-selecao').textContent = s ? `Empresa ${s.Empresa} · Estab. ${s.Estab} · ${dataBR(s.Inicio)} a ${dataBR(s.Fim)}` : '';
  const menu = await api('GET', '/api/menu');
  const montar = (itens) => itens.map((item) => item.Pasta !== undefined
    ? el('details', { open: true }, el('summary', { texto: item.Pasta }), ...montar(item.Itens))
    : el('a', { href: '#', 'data-classe': item.Classe, onclick: (e) => { e.preventDefault(); marcar(e.target); abrirItem(item); } , texto: item.Titulo }));
  $('menu').replaceChildren(...montar(menu.Itens));
}

function marcar(link) {
  for (const a of document.querySelectorAll('nav a.ativo')) a.classList.remove('ativo');
  link.classList.add('ativo');
}

function abrirItem(item) {
  if (item.Tipo === 'cadastro') abrirCadastro(item.Classe).catch(erroNaArea);
  else abrirProcesso(item.Classe).catch(erroNaArea);
}

function erroNaArea(e) {
  $('area').replaceChildren(el('p', { class: 'erro', texto: e.message }));
}

// ---- register screen ----

function textoValor(campo, valor) {
  if (valor === null || valor === undefined) return '';
  if (campo.Valores) {
    const item = campo.Valores.find((v) => v.Valor === String(valor));
    if (item) return item.Nome;
  }
  if (campo.Tipo === 'data') return dataBR(valor);
  if (campo.Tipo === 'decimal' || campo.Tipo === 'numero') return Number(valor).toLocaleString('pt-BR', { minimumFractionDigits: campo.Escala || 0, maximumFractionDigits: Math.max(campo.Escala || 0, 6) });
  if (campo.Tipo === 'logico') return valor ? 'Sim' : 'Não';
  return String(valor);
}

// ---- grid settings, row styles and layouts ----

// The options of a grid's settings ("Grade"); a grid without settings allows what the screen allows.
function opcoesGrade(grade) {
  const opcoes = new Set((grade && grade.Opcoes) || []);
  const declaradas = opcoes.size > 0;
  return {
    tem: (nome) => opcoes.has(nome),
    permite: (nome) => !declaradas || opcoes.has(nome),
    zebrar: !declaradas || opcoes.has('goZebrar'),
    totalizar: opcoes.has('goTotalizarValores'),
    totais: (grade && grade.Totais) || [],
  };
}

// The style of a row, and of its cells, from the fields whose definitions carry styles.
function estilosDoRegistro(campos, reg) {
  let linha = null;
  const celulas = {};
  for (const c of campos) {
    if (!c.Estilos) continue;
    const v = reg[c.Nome];
    const texto = v === null || v === undefined ? '' : String(v).trim();
    const item = c.Estilos.Itens.find((i) => i.Valor === texto);
    if (!item) continue;
    if (c.Estilos.Tipo === 'linha') linha = item; else celulas[c.Nome] = item;
  }
  return { linha, celulas };
}

function aplicarEstilo(e, item) {
  if (!item) return;
  if (item.Fundo) e.style.backgroundColor = item.Fundo;
  if (item.Cor) e.style.color = item.Cor;
  if (item.Negrito) e.style.fontWeight = 'bold';
  if (item.Italico) e.style.fontStyle = 'italic';
  if (item.Fonte) e.style.fontFamily = `"${item.Fonte.replace(/["\\]/g, '')}", sans-serif`;
  if (item.Altura) e.style.fontSize = item.Altura + 'px';
}

const numerico = (c) => ['inteiro', 'decimal', 'numero'].includes(c.Tipo);

// One row of a grid: its cells, drawn with the row styles of every field (shown or not).
function linhaGrade(campos, todos, reg) {
  const estilos = estilosDoRegistro(todos, reg);
  return el('tr', {}, ...campos.map((c) => {
    const td = el('td', { class: numerico(c) ? 'numero' : null, texto: textoValor(c, reg[c.Nome]) });
    aplicarEstilo(td, estilos.linha);
    aplicarEstilo(td, estilos.celulas[c.Nome]);
    return td;
  }));
}

// The footer of the summed fields.
function rodapeTotais(campos, somas) {
  return el('tfoot', {}, el('tr', {}, ...campos.map((c, i) => el('td', { class: numerico(c) ? 'numero total' : 'total',
    texto: c.Nome in somas ? textoValor(c, somas[c.Nome]) : (i === 0 ? 'Total' : '') }))));
}

// A dataset as a read-only grid ({Campos, Registros, Grade} as the server serializes it).
function gradeDados(dados) {
  const todos = dados.Campos || [];
  const campos = todos.filter((c) => c.Visivel !== false);
  const opcoes = opcoesGrade(dados.Grade);
  const tabela = el('table', { class: opcoes.zebrar ? 'grade zebrada' : 'grade' },
    el('thead', {}, el('tr', {}, ...campos.map((c) => el('th', { texto: c.Titulo })))),
    el('tbody', {}, ...(dados.Registros || []).map((reg) => linhaGrade(campos, todos, reg))));
  if (opcoes.totalizar && opcoes.totais.length) {
    const somas = {};
    for (const nome of opcoes.totais) {
      const campo = todos.find((c) => c.Nome.toUpperCase() === nome.toUpperCase());
      if (campo) somas[campo.Nome] = (dados.Registros || []).reduce((t, r) => t + Number(r[campo.Nome] || 0), 0);
    }
    tabela.append(rodapeTotais(campos, somas));
  }
  return tabela;
}

function contemWidget(valor, nome) {
  if (Array.isArray(valor)) return valor.some((v) => contemWidget(v, nome));
  if (valor && typeof valor === 'object') {
    if (typeof valor.WidgetName === 'string' && valor.WidgetName.toUpperCase() === nome.toUpperCase()) return true;
    return Object.values(valor).some((v) => contemWidget(v, nome));
  }
  return false;
}

// The web layout of a screen ("LayoutCloud"): rows of columns sized proportionally (TipoTamanho
// 0) or in pixels (1), each column a widget, a set of pages or a layout of its own.
// widgetPara(nome) answers the element of a widget.
function montarLayout(layout, widgetPara) {
  const ocultas = layout.AbasOcultas || [];
  const tamanho = (e, item, minimo) => {
    const t = Number(item.Tamanho) || 0;
    e.style.flex = item.TipoTamanho === 1 && t ? `0 0 ${t}px` : `${t || 1} 1 0`;
    if (item.TamanhoMinimo) e.style[minimo] = Number(item.TamanhoMinimo) + 'px';
  };
  const subLinhas = (v) => Array.isArray(v) ? v : ((v && v.Linhas) || []);
  const linhas = (lista) => el('div', { class: 'layout-linhas' }, ...lista.map((l) => {
    const e = el('div', { class: 'layout-linha' }, ...(l.Colunas || []).map(coluna));
    tamanho(e, l, 'minHeight');
    return e;
  }));
  const paginas = (lista) => {
    const visiveis = lista.filter((p) => !ocultas.some((o) => o.Caption === p.Caption && contemWidget(p, o.Widget)));
    const corpos = visiveis.map((p) => el('div', { class: 'layout-pagina' }, linhas(p.Linhas || subLinhas(p.SubLayout))));
    const botoes = visiveis.map((p, i) => el('button', { type: 'button', texto: p.Caption, onclick: () => mostrarPagina(i) }));
    const mostrarPagina = (i) => {
      corpos.forEach((c, j) => { c.hidden = j !== i; });
      botoes.forEach((b, j) => b.classList.toggle('ativo', j === i));
    };
    if (visiveis.length) mostrarPagina(0);
    return el('div', { class: 'layout-paginas' }, el('div', { class: 'abas' }, ...botoes), ...corpos);
  };
  const coluna = (c) => {
    const conteudo = c.TipoColuna === 1 ? paginas(c.Pages || [])
      : c.TipoColuna === 2 ? linhas(subLinhas(c.SubLayout))
        : (widgetPara(c.WidgetName) || el('div'));
    const e = el('div', { class: 'layout-coluna' }, c.Titulo && c.TipoColuna === 0 ? el('h3', { texto: c.Titulo }) : null, conteudo);
    tamanho(e, c, 'minWidth');
    return e;
  };
  return linhas(layout.Linhas || []);
}

// The widgets that say something (text, alert, card); null for the others.
function widgetTexto(w) {
  const classe = { texto: 'widget-texto', alerta: 'widget-alerta', card: 'widget-card', minicard: 'widget-card mini' }[w.Tipo];
  if (!classe) return null;
  const e = el('div', { class: classe + (w.Centralizado ? ' centralizado' : ''), texto: w.Texto || '' });
  if (w.Cor) e.style.color = w.Cor;
  return e;
}

// What a screen action asked to open: a process (with the row's values as parameters, run at
// once when the action says so) or a register on the row's key.
function abrirPedido(pedido) {
  if (pedido.Tipo === 'cadastro') return abrirCadastro(pedido.Classe, pedido.Valores);
  return abrirProcesso(pedido.Classe, pedido.Valores, pedido.Executar);
}

const classeCss = (css) => (css || '').split(/\s+/).filter((c) => /^[A-Za-z0-9_-]+$/.test(c)).join(' ');

async function abrirCadastro(classe, chave) {
  const def = await api('GET', `/api/modulo/${classe}/definicoes`);
  const tela = new TelaCadastro(classe, def);
  $('area').replaceChildren(tela.raiz);
  await tela.carregar();
  if (chave && Object.keys(chave).length) await tela.abrirRegistro(chave);
}

class TelaCadastro {
  constructor(classe, def) {
    this.classe = classe;
    this.def = def;
    this.campos = def.Campos.filter((c) => c.Visivel);
    this.opcoes = opcoesGrade(def.Grade);
    this.acoesLinha = (def.Acoes || []).filter((a) => a.Linha);
    this.pagina = { inicio: 0, quantidade: this.opcoes.permite('goPermitePaginacao') ? 20 : 500, ordem: '', desc: false, filtro: '' };
    this.chave = null;       // key of the row in the form; null: a new row
    this.digitados = {};     // values the user typed, sent to the server
    this.controles = {};
    this.botoesPesquisa = {};
    this.erro = el('p', { class: 'erro', role: 'alert' });
    this.info = el('span', { class: 'dica' });
    this.corpoGrade = el('tbody');
    const cab = el('tr', {}, ...this.campos.map((c) => el('th', { texto: c.Titulo, title: c.Dica || c.Nome, onclick: () => this.ordenar(c.Nome) })),
      this.acoesLinha.length ? el('th', { texto: '' }) : null);
    this.filtro = el('input', { type: 'search', placeholder: 'Filtrar...', 'aria-label': 'Filtrar', hidden: !this.opcoes.permite('goPermitirFiltro') });
    this.filtro.addEventListener('keydown', (e) => { if (e.key === 'Enter') { this.pagina.filtro = this.filtro.value; this.pagina.inicio = 0; this.carregar(); } });
    const botao = (texto, acao, extra) => el('button', Object.assign({ type: 'button', onclick: acao, texto }, extra || {}));
    this.btnGravar = botao('Gravar', () => this.gravar(), { id: 'btn-gravar', disabled: def.SomenteLeitura });
    this.form = el('form', { class: 'formulario', onsubmit: (e) => { e.preventDefault(); this.gravar(); } });
    this.abas = el('div', { class: 'abas' });
    this.detalhe = el('div');
    this.rodape = el('tfoot');
    const paginar = !this.opcoes.permite('goPermitePaginacao');
    const inserir = def.PermiteInserir && (this.opcoes.permite('goPermiteInsert') || this.opcoes.tem('goAutoInsert'));
    const excluir = def.PermiteExcluir && this.opcoes.permite('goPermiteDeletar');
    // The module's own commands: buttons of the screen (those of each row go in the grid).
    const acoesTela = (def.Acoes || []).filter((a) => !a.Linha).map((a) => el('button', {
      type: 'button', class: classeCss(a.Css) || 'secundario', texto: a.Titulo, title: a.Dica || a.Titulo,
      'data-acao': a.Nome, disabled: !a.Habilitada, onclick: () => this.executarAcao(a, null) }));
    // The form goes where the layout places its field list.
    const formulario = def.Layout && def.Layout.Linhas
      ? montarLayout(def.Layout, (nome) => {
        const w = (def.Layout.Widgets || []).find((x) => x.Nome === nome);
        return w && w.Tipo === 'campos' ? this.form : w && widgetTexto(w);
      })
      : this.form;
    this.raiz = el('div', {},
      el('h2', { texto: def.Titulo }),
      el('div', { class: 'barra' }, this.filtro,
        botao('Primeira', () => this.irPara(0), { class: 'secundario', hidden: paginar || !this.opcoes.tem('goExibirNavigator') }),
        botao('Anterior', () => this.mover(-1), { class: 'secundario', hidden: paginar }),
        botao('Próxima', () => this.mover(1), { class: 'secundario', hidden: paginar }),
        botao('Última', () => this.irPara(Math.max(0, Math.ceil((this.total || 0) / this.pagina.quantidade) - 1) * this.pagina.quantidade),
          { class: 'secundario', hidden: paginar || !this.opcoes.tem('goExibirNavigator') }), this.info),
      el('table', { class: this.opcoes.zebrar ? 'grade zebrada' : 'grade' }, el('thead', {}, cab), this.corpoGrade, this.rodape),
      el('div', { class: 'barra' },
        botao('Incluir', () => this.novo(), { id: 'btn-incluir', disabled: !inserir }), this.btnGravar,
        botao('Cancelar', () => this.cancelar(), { class: 'secundario' }),
        botao('Excluir', () => this.excluir(), { class: 'secundario', disabled: !excluir }), ...acoesTela),
      this.erro, formulario, this.abas, this.detalhe);
    this.montarFormulario();
  }

  // Runs one of the module's commands on the server (on the row of `chave`, when given); what
  // it asks to open is opened here.
  async executarAcao(acao, chave) {
    this.erro.textContent = '';
    try {
      const r = await api('POST', `/api/modulo/${this.classe}/acao`, chave ? { Acao: acao.Nome, Chave: chave } : { Acao: acao.Nome });
      if (r.Abrir) await abrirPedido(r.Abrir);
      else await this.carregar();
    } catch (e) { this.mostrarErro(e); }
  }

  // Opens the form on the row of a key (a register opened by an action on another screen).
  async abrirRegistro(chave) {
    this.chave = chave;
    this.digitados = {};
    this.form.hidden = false;
    await this.avaliar();
    this.mostrarDetalhes();
  }

  montarFormulario() {
    const filhos = [];
    for (const c of this.campos) {
      if (c.Separador) filhos.push(el('div', { class: 'separador', texto: c.Separador }));
      let controle;
      if (c.Valores) {
        controle = el('select', { name: c.Nome }, el('option', { value: '', texto: '' }),
          ...c.Valores.map((v) => el('option', { value: v.Valor, texto: v.Nome })));
      } else if (c.Tipo === 'memo') {
        controle = el('textarea', { name: c.Nome, rows: 3 });
      } else {
        const tipo = c.Tipo === 'data' ? 'date' : 'text';
        controle = el('input', { name: c.Nome, type: tipo, maxlength: c.Tipo === 'texto' && c.Tamanho ? c.Tamanho : null,
          inputmode: ['inteiro', 'decimal', 'numero'].includes(c.Tipo) ? 'decimal' : null });
      }
      controle.id = 'campo-' + c.Nome;
      controle.title = c.Dica || '';
      controle.addEventListener('change', () => this.mudou(c, controle));
      this.controles[c.Nome] = controle;
      let editor = controle;
      if (c.Lookup && !c.Valores) {
        const botao = el('button', { type: 'button', class: 'secundario', texto: '…', title: 'Pesquisar (F2)',
          'aria-label': 'Pesquisar ' + c.Titulo, onclick: () => this.pesquisar(c) });
        controle.addEventListener('keydown', (e) => { if (e.key === 'F2') { e.preventDefault(); this.pesquisar(c); } });
        this.botoesPesquisa[c.Nome] = botao;
        editor = el('span', { class: 'com-pesquisa' }, controle, botao);
      }
      filhos.push(el('label', { class: c.Tipo === 'memo' || (c.Tamanho || 0) > 40 ? 'largo' : null }, c.Titulo, editor));
    }
    this.form.replaceChildren(...filhos);
    this.form.hidden = true;
  }

  async carregar() {
    const p = this.pagina;
    const q = new URLSearchParams({ inicio: p.inicio, quantidade: p.quantidade });
    if (p.ordem) { q.set('ordem', p.ordem); if (p.desc) q.set('desc', '1'); }
    if (p.filtro) q.set('filtro', p.filtro);
    try {
      const r = await api('GET', `/api/modulo/${this.classe}/registros?${q}`);
      this.total = r.Total;
      this.corpoGrade.replaceChildren(...r.Registros.map((reg) => {
        const tr = linhaGrade(this.campos, this.def.Campos, reg);
        if (this.acoesLinha.length) {
          tr.append(el('td', { class: 'acoes' }, ...this.acoesLinha.map((a) => el('button', {
            type: 'button', class: classeCss(a.Css) || 'secundario', texto: a.Titulo, title: a.Dica || a.Titulo,
            'data-acao': a.Nome, disabled: !a.Habilitada,
            onclick: (e) => { e.stopPropagation(); this.executarAcao(a, this.chaveDe(reg)); } }))));
        }
        tr.addEventListener('click', () => { for (const s of this.corpoGrade.querySelectorAll('.selecionada')) s.classList.remove('selecionada'); tr.classList.add('selecionada'); this.editar(reg); });
        return tr;
      }));
      this.rodape.replaceChildren();
      if (r.Somas) this.rodape.replaceChildren(...rodapeTotais(this.campos, r.Somas).children);
      const fim = Math.min(p.inicio + p.quantidade, r.Total);
      this.info.textContent = r.Total ? `${p.inicio + 1}–${fim} de ${r.Total}` : 'Nenhum registro';
    } catch (e) { this.erro.textContent = e.message; }
  }

  irPara(inicio) {
    if (inicio === this.pagina.inicio) return;
    this.pagina.inicio = inicio;
    this.carregar();
  }

  mover(direcao) {
    const novo = this.pagina.inicio + direcao * this.pagina.quantidade;
    if (novo < 0 || novo >= (this.total || 0)) return;
    this.pagina.inicio = novo;
    this.carregar();
  }

  ordenar(nome) {
    this.pagina.desc = this.pagina.ordem === nome ? !this.pagina.desc : false;
    this.pagina.ordem = nome;
    this.carregar();
  }

  chaveDe(reg) {
    const chave = {};
    for (const nome of this.def.Chave.split(';').filter(Boolean)) chave[nome] = reg[nome];
    return chave;
  }

  editar(reg) {
    this.chave = this.chaveDe(reg);
    this.digitados = {};
    this.preencher(reg);
    this.avaliar();
    this.mostrarDetalhes();
  }

  novo() {
    this.chave = null;
    this.digitados = {};
    this.preencher({});
    this.avaliar();
    this.detalhe.replaceChildren();
    this.abas.replaceChildren();
  }

  cancelar() {
    this.form.hidden = true;
    this.erro.textContent = '';
    this.digitados = {};
  }

  preencher(reg) {
    this.form.hidden = false;
    this.erro.textContent = '';
    for (const c of this.campos) this.mostrarValor(c, reg[c.Nome]);
  }

  mostrarValor(c, valor) {
    const controle = this.controles[c.Nome];
    controle.classList.remove('invalido');
    if (valor === null || valor === undefined) controle.value = '';
    else if (c.Valores || c.Tipo === 'data') controle.value = String(valor).slice(0, c.Tipo === 'data' ? 10 : undefined);
    else controle.value = textoValor(c, valor);
  }

  valorDigitado(c, controle) {
    const texto = controle.value;
    if (texto === '') return null;
    if (c.Tipo === 'logico') return texto === '1' || texto.toLowerCase() === 'sim';
    return texto;  // numbers go as typed ("1.234,56"); the server reads them
  }

  mudou(c, controle) {
    this.digitados[c.Nome] = this.valorDigitado(c, controle);
    this.avaliar(c.Nome);
  }

  corpo() {
    const corpo = { Valores: this.digitados };
    if (this.chave) corpo.Chave = this.chave;
    return corpo;
  }

  // The server evaluates the row as the desktop does: values, enabled, visible, required.
  async avaliar(focado) {
    try {
      const r = await api('POST', `/api/modulo/${this.classe}/campo`, this.corpo());
      this.aplicar(r, focado);
    } catch (e) { this.mostrarErro(e); }
  }

  aplicar(r, focado) {
    for (const c of this.campos) {
      const controle = this.controles[c.Nome];
      const est = r.Estados[c.Nome] || {};
      // What the user is typing, or typed and the server kept, is not overwritten by a late answer.
      const digitado = c.Nome === focado || controle === document.activeElement ||
        (c.Nome in this.digitados && this.digitados[c.Nome] === this.valorDigitado(c, controle) && !c.ValorForcado);
      if (!digitado) this.mostrarValor(c, r.Registro[c.Nome]);
      controle.disabled = est.Habilitado === false || est.SomenteLeitura === true || this.def.SomenteLeitura ||
        (this.chave && c.Chave);
      controle.closest('label').hidden = est.Visivel === false;
      if (this.botoesPesquisa[c.Nome]) this.botoesPesquisa[c.Nome].disabled = controle.disabled;
      controle.classList.toggle('obrigatorio', !!est.Obrigatorio);
    }
  }

  // A row picked in the lookup fills the fields linked to it, as if typed; the server then
  // evaluates the row (the looked-up texts, expressions and handlers) as for any change.
  async pesquisar(c) {
    try {
      const reg = await pesquisarLookup(c, this.controles[c.Nome].value);
      if (!reg) return;
      const colunas = c.Lookup.Chave.split(';').filter(Boolean);
      const ligacao = (c.Lookup.Ligacao || c.Nome).split(';').filter(Boolean);
      ligacao.forEach((nome, i) => {
        const coluna = colunas[i] || colunas[colunas.length - 1];
        if (!coluna || !(coluna in reg)) return;
        const controle = this.controles[nome];
        const campo = this.campos.find((x) => x.Nome === nome);
        if (!controle || !campo) {
          if (this.def.Campos.some((x) => x.Nome === nome)) this.digitados[nome] = reg[coluna];
          return;
        }
        if (controle.disabled) return;
        this.mostrarValor(campo, reg[coluna]);
        this.digitados[nome] = this.valorDigitado(campo, controle);
      });
      await this.avaliar();
      this.controles[c.Nome].focus();
    } catch (e) { this.mostrarErro(e); }
  }

  mostrarErro(e) {
    this.erro.textContent = e.message;
    if (e.campo && this.controles[e.campo]) {
      this.controles[e.campo].classList.add('invalido');
      this.controles[e.campo].focus();
    }
  }

  async gravar() {
    if (this.form.hidden) return;
    this.btnGravar.disabled = true;
    try {
      const r = await api('POST', `/api/modulo/${this.classe}/gravar`, this.corpo());
      this.chave = r.Chave;
      this.digitados = {};
      this.aplicar(r);
      this.erro.replaceChildren(el('span', { class: 'ok', texto: 'Registro gravado.' }));
      const telas = Object.entries(r.Conteudo || {}).filter(([, pede]) => pede === true).map(([classe]) => classe);
      if (telas.length) this.erro.append(el('span', { class: 'dica', texto: ' Complete também: ' + telas.join(', ') }));
      await this.carregar();
      this.mostrarDetalhes();
    } catch (e) { this.mostrarErro(e); } finally { this.btnGravar.disabled = this.def.SomenteLeitura; }
  }

  async excluir() {
    if (!this.chave || !confirm('Excluir o registro?')) return;
    try {
      await api('POST', `/api/modulo/${this.classe}/excluir`, { Chave: this.chave });
      this.cancelar();
      await this.carregar();
    } catch (e) { this.mostrarErro(e); }
  }

  mostrarDetalhes() {
    if (!this.def.Detalhes.length || !this.chave) return;
    this.abas.replaceChildren(...this.def.Detalhes.map((classe) =>
      el('button', { type: 'button', texto: classe, onclick: (e) => this.abrirDetalhe(classe, e.target) })));
  }

  async abrirDetalhe(classe, botao) {
    for (const b of this.abas.children) b.classList.toggle('ativo', b === botao);
    try {
      const q = new URLSearchParams({ chave: JSON.stringify(this.chave) });
      const r = await api('GET', `/api/modulo/${this.classe}/detalhe/${classe}?${q}`);
      this.detalhe.replaceChildren(gradeDados(r));
    } catch (e) { this.detalhe.replaceChildren(el('p', { class: 'erro', texto: e.message })); }
  }
}

// The lookup picker: searches the rows of a field's lookup module over the row routes and
// answers the row the user picks (null when closed without one).
const definicoesPesquisa = {};
async function pesquisarLookup(campo, texto) {
  const classe = campo.Lookup.Classe;
  const def = definicoesPesquisa[classe] || (definicoesPesquisa[classe] = await api('GET', `/api/modulo/${classe}/definicoes`));
  const campos = def.Campos.filter((c) => c.Visivel);
  const titulo = campo.Lookup.Titulo || campo.Titulo;
  return new Promise((responder) => {
    const dialogo = el('dialog', { class: 'pesquisa', 'aria-label': 'Pesquisar ' + titulo });
    const busca = el('input', { type: 'search', placeholder: 'Pesquisar...', 'aria-label': 'Texto da pesquisa' });
    busca.value = texto || '';
    const corpo = el('tbody');
    const info = el('p', { class: 'dica' });
    let respondido = false;
    const fechar = (reg) => {
      if (respondido) return;
      respondido = true;
      dialogo.close();
      dialogo.remove();
      responder(reg);
    };
    const buscar = async () => {
      try {
        const q = new URLSearchParams({ inicio: 0, quantidade: 50 });
        if (busca.value.trim()) q.set('filtro', busca.value.trim());
        const r = await api('GET', `/api/modulo/${classe}/registros?${q}`);
        corpo.replaceChildren(...r.Registros.map((reg) => el('tr', { onclick: () => fechar(reg) },
          ...campos.map((c) => el('td', { class: ['inteiro', 'decimal', 'numero'].includes(c.Tipo) ? 'numero' : null, texto: textoValor(c, reg[c.Nome]) })))));
        info.textContent = !r.Total ? 'Nenhum registro encontrado.'
          : r.Total > r.Registros.length ? `${r.Registros.length} de ${r.Total} registros; refine a pesquisa.` : '';
      } catch (e) { info.textContent = e.message; }
    };
    busca.addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); buscar(); } });
    dialogo.addEventListener('close', () => fechar(null));
    dialogo.append(el('h3', { texto: 'Pesquisar ' + titulo }),
      el('div', { class: 'barra' }, busca,
        el('button', { type: 'button', texto: 'Pesquisar', onclick: buscar }),
        el('button', { type: 'button', class: 'secundario', texto: 'Fechar', onclick: () => fechar(null) })),
      el('table', { class: 'grade' }, el('thead', {}, el('tr', {}, ...campos.map((c) => el('th', { texto: c.Titulo })))), corpo),
      info);
    document.body.append(dialogo);
    dialogo.showModal();
    busca.focus();
    buscar();
  });
}

// ---- process screen ----

// valores: parameters given by the action that opened the process (their aliases as keys);
// executarJa: the run starts at once.
async function abrirProcesso(classe, valores, executarJa) {
  const def = await api('GET', `/api/processo/${classe}`);
  const controles = {};
  const rotulos = {};
  const dados = {};  // parameters given by the opener that the screen does not show
  for (const [nome, valor] of Object.entries(valores || {})) {
    const p = def.Parametros.find((x) => x.Alias.toUpperCase() === nome.toUpperCase());
    if (p) p.Valor = valor === null || valor === undefined ? '' : String(valor);
  }
  const campos = def.Parametros.filter((p) => p.Visivel).map((p) => {
    let c;
    if (p.Valores) c = el('select', {}, ...p.Valores.map((v) => el('option', { value: v.Valor, texto: v.Nome })));
    else if (p.Tipo === 'logico') c = el('select', {}, el('option', { value: '0', texto: 'Não' }), el('option', { value: '1', texto: 'Sim' }));
    else c = el('input', { type: 'text' });
    c.value = p.Valor;
    c.disabled = !p.Habilitado;
    c.classList.toggle('obrigatorio', p.Obrigatorio);
    controles[p.Alias] = c;
    rotulos[p.Alias] = el('label', { title: p.Dica }, p.Titulo, c);
    return rotulos[p.Alias];
  });
  for (const p of def.Parametros) if (!p.Visivel && valores && p.Valor !== '') dados[p.Alias] = p.Valor;
  const erro = el('p', { class: 'erro', role: 'alert' });
  const barra = el('progress', { max: 100, value: 0, hidden: true });
  const resultado = el('div');
  const respostas = [];
  // The grids of the layout, filled by the run (by dataset name; '' for a grid without one).
  const grades = {};
  const layout = def.Layout && def.Layout.Linhas ? montarLayout(def.Layout, (nome) => {
    const w = (def.Layout.Widgets || []).find((x) => x.Nome === nome);
    if (!w) return null;
    if (w.Tipo === 'parametros') return el('div', { class: 'formulario' }, ...w.Itens.map((a) => rotulos[a]).filter(Boolean));
    if (w.Tipo === 'grade') return (grades[(w.DataSet || '').toUpperCase()] = el('div', { class: 'widget-grade' }));
    return widgetTexto(w);
  }) : null;
  const executar = async () => {
    erro.textContent = '';
    const parametros = Object.assign({}, dados);
    for (const [alias, c] of Object.entries(controles)) parametros[alias] = c.value;
    barra.hidden = false;
    // The progress comes as a stream of server-sent events; when the stream ends before the run
    // does (it opened before the run started, or the connection dropped), it is asked every 500 ms.
    let acompanhar = null;
    let terminou = false;
    const perguntarAndamento = () => {
      if (terminou || acompanhar) return;
      acompanhar = setInterval(async () => {
        try {
          const a = await api('GET', '/api/execucao/andamento');
          if (a.Executando) barra.value = a.Progresso.Total.Percentual;
        } catch (e) { /* the run's own answer tells */ }
      }, 500);
    };
    const pedido = api('POST', `/api/processo/${classe}/executar`, { Parametros: parametros, Respostas: respostas });
    const fluxo = new EventSource('/api/execucao/eventos?csrf=' + encodeURIComponent(estado.csrf));
    fluxo.addEventListener('progresso', (e) => { barra.value = JSON.parse(e.data).Total.Percentual; });
    fluxo.addEventListener('fim', () => { fluxo.close(); perguntarAndamento(); });
    fluxo.onerror = () => { fluxo.close(); perguntarAndamento(); };
    try {
      const r = await pedido;
      if (r.Situacao === 'Pergunta') {
        const p = r.Pergunta;
        if (p.Tipo === 'texto') respostas.push(prompt(p.Texto, p.Valor || ''));
        else respostas.push(p.Botoes.length === 2 ? (confirm(p.Texto) ? 0 : 1) : Math.max(0, p.Botoes.indexOf(prompt(p.Texto + '\n' + p.Botoes.join(' / '), p.Botoes[p.Padrao]))));
        return executar();
      }
      respostas.length = 0;
      barra.value = 100;
      const arvore = (nos) => el('ul', { class: 'arvore' }, ...nos.map((n) => el('li', { class: 't' + n.Icone }, n.Texto, n.Filhos ? arvore(n.Filhos) : null)));
      resultado.replaceChildren(el('p', { texto: r.Situacao === 'Concluida' ? 'Processo concluído.' : r.Mensagem || r.Situacao }), arvore(r.Arvore),
        ...r.Avisos.map((a) => el('p', { class: 'dica', texto: a })));
      if (r.DataSet) {
        const lugar = grades[(r.DataSet.DataSet || '').toUpperCase()] || grades[''] || Object.values(grades)[0];
        if (lugar) lugar.replaceChildren(gradeDados(r.DataSet)); else resultado.append(gradeDados(r.DataSet));
      }
      if (r.Parametro && controles[r.Parametro]) controles[r.Parametro].focus();
    } catch (e) { erro.textContent = e.message; } finally { terminou = true; fluxo.close(); clearInterval(acompanhar); }
  };
  const cancelar = () => api('POST', '/api/execucao/cancelar').catch(() => {});
  $('area').replaceChildren(el('h2', { texto: def.Titulo }), layout || el('div', { class: 'formulario' }, ...campos),
    el('div', { class: 'barra' }, el('button', { type: 'button', id: 'btn-executar', texto: 'Executar', onclick: () => executar() }),
      el('button', { type: 'button', class: 'secundario', texto: 'Cancelar', onclick: cancelar })),
    barra, erro, resultado);
  if (executarJa) await executar();
}

// ---- published routines ----

async function abrirRotinas() {
  const r = await api('GET', '/api/rotinas');
  const escolha = el('select', { id: 'rotina-nome' }, ...r.Rotinas.map((x, i) => el('option', { value: i, texto: `${x.Classe}.${x.Rotina}` })));
  const corpo = el('textarea', { id: 'rotina-corpo', rows: 6 });
  const saida = el('pre', { class: 'resultado', id: 'rotina-resultado' });
  const preparar = () => {
    const x = r.Rotinas[escolha.value];
    if (!x) return;
    const modelo = {};
    for (const a of x.Argumentos) if (a !== '_AParams') modelo[a] = null;
    corpo.value = JSON.stringify(modelo, null, 2);
  };
  escolha.addEventListener('change', preparar);
  preparar();
  const chamar = async () => {
    const x = r.Rotinas[escolha.value];
    try {
      const resposta = await api('POST', `/rotina/${x.Classe}/${x.Rotina}`, JSON.parse(corpo.value || '{}'));
      saida.textContent = JSON.stringify(resposta, null, 2);
    } catch (e) { saida.textContent = 'Erro: ' + e.message; }
  };
  $('area').replaceChildren(el('h2', { texto: 'Rotinas publicadas' }), el('label', {}, 'Rotina', escolha),
    el('label', {}, 'Parâmetros (JSON)', corpo), el('div', { class: 'barra' }, el('button', { type: 'button', texto: 'Chamar', onclick: chamar })), saida);
}

// ---- start ----

async function iniciar() {
  $('form-login').addEventListener('submit', entrar);
  $('form-selecao').addEventListener('submit', confirmarSelecao);
  $('sel-empresa').addEventListener('change', () => carregarEstabs());
  $('btn-selecao').addEventListener('click', () => abrirSelecao().catch(erroNaArea));
  $('btn-rotinas').addEventListener('click', () => abrirRotinas().catch(erroNaArea));
  $('btn-sair').addEventListener('click', async () => { try { await api('POST', '/api/logout'); } finally { mostrarLogin(); } });
  try {
    const s = await api('GET', '/api/sessao');
    estado.csrf = s.Csrf;
    $('cab-usuario').textContent = s.Usuario;
    estado.selecao = s.Selecao || null;
    if (estado.selecao) await abrirPrincipal(); else await abrirSelecao();
  } catch (e) { mostrarLogin(); }
}

document.addEventListener('DOMContentLoaded', iniciar);
