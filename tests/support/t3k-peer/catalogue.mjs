// The TONE3000 API the program calls, over a small fixture catalogue, for peer.mjs: tones,
// their search and lists, models and their files, creators, makes and tags, favourites, and
// the capture tool's Tone Packs, models and trainings. A training moves one step each time
// it is fetched and succeeds at its last step with a model whose file is a real .nam.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const creator = { id: 2, username: 'peer-creator', display_name: 'Peer Creator', avatar_url: null, is_verified: true };

// Model files come from the folder given by --models (the shared .nam files).
const fixtureTones = [
  {
    id: 101, title: 'Peer Plexi Crunch', description: 'A cranked plexi, captured at the speaker output.', gear: 'amp',
    makes: ['Marshall'], tags: ['crunch', 'classic-rock'], downloads_count: 41, favorites_count: 7,
    models: [{ id: 1001, name: 'Plexi Crunch A2', file: 'A2.nam' }, { id: 1002, name: 'Plexi Crunch WaveNet', file: 'wavenet.nam' }],
  },
  {
    id: 102, title: 'Peer Fuzz Pedal', description: 'A germanium fuzz in front of a clean amp.', gear: 'pedal',
    makes: ['Dallas'], tags: ['fuzz'], downloads_count: 12, favorites_count: 2,
    models: [{ id: 1003, name: 'Fuzz LSTM', file: 'lstm.nam' }],
  },
  {
    id: 103, title: 'Peer Twin Clean', description: 'A clean twin, amp and cab.', gear: 'amp-cab',
    makes: ['Fender'], tags: ['clean'], downloads_count: 90, favorites_count: 15,
    models: [{ id: 1004, name: 'Twin Clean A2', file: 'A2.nam' }],
  },
  {
    id: 104, title: 'Peer Room Impulse', description: 'An impulse response, not a NAM capture.', gear: 'cab', format: 'ir',
    makes: ['Celestion'], tags: ['room'], downloads_count: 3, favorites_count: 0, models: [],
  },
];

export function createApi({ options, log, origin, userOf, uploads }) {
  const modelsFolder = options.models ?? '';
  const trainingSteps = Math.max(1, Number(options['training-steps'] ?? 3));
  const taxonomyIds = new Map();
  const taxonomy = (name) => {
    if (!taxonomyIds.has(name)) taxonomyIds.set(name, taxonomyIds.size + 1);
    return { id: taxonomyIds.get(name), name };
  };
  const tones = new Map();
  const models = new Map();
  const trainings = new Map();
  const favorites = new Set();
  const downloaded = new Set();
  let nextTone = 500;
  let nextModel = 2000;
  let nextTraining = 900;

  for (const t of fixtureTones) {
    tones.set(t.id, {
      id: t.id, user: creator, title: t.title, description: t.description, gear: t.gear, format: t.format ?? 'nam',
      platform: t.format ?? 'nam', license: 'T3K', is_public: true, images: [], links: [],
      makes: t.makes.map(taxonomy), tags: t.tags.map(taxonomy), downloads_count: t.downloads_count,
      favorites_count: t.favorites_count, created_at: '2024-03-05T10:00:00Z', published_at: '2024-03-05T10:00:00Z',
    });
    for (const m of t.models) models.set(m.id, { id: m.id, tone_id: t.id, name: m.name, file: m.file, size: 'standard' });
  }

  const toneJson = (tone) => {
    const count = [...models.values()].filter((m) => m.tone_id === tone.id).length;
    return { ...tone, url: `${origin()}/tones/${tone.id}`, models_count: count, irs_count: 0, is_favorite: favorites.has(tone.id) };
  };
  const modelJson = (m) => ({
    id: m.id, tone_id: m.tone_id, name: m.name, size: m.size, architecture_version: '2',
    model_url: `${origin()}/files/${m.id}.nam`,
  });
  const page = (items, q, fallbackSize) => {
    const size = Math.max(1, Number(q.get('page_size') ?? fallbackSize));
    const number = Math.max(1, Number(q.get('page') ?? 1));
    return {
      data: items.slice((number - 1) * size, number * size), page: number, page_size: size, total: items.length,
      total_pages: Math.ceil(items.length / size),
    };
  };
  const listed = () => [...tones.values()].filter((t) => t.is_public);
  const matches = (tone, query) => {
    const words = (query ?? '').toLowerCase().split(/\s+/).filter(Boolean);
    const text = [tone.title, tone.description, ...tone.makes.map((m) => m.name), ...tone.tags.map((t) => t.name)].join(' ').toLowerCase();
    return words.every((w) => text.includes(w));
  };
  const terms = (value, separator) => (value ? value.split(separator).filter(Boolean) : []);

  function search(q) {
    const gears = terms(q.get('gears'), '_');
    const makes = terms(q.get('makes'), '_');
    const tags = terms(q.get('tags'), '_');
    const creators = terms(q.get('creators'), ',');
    const found = listed().filter((t) => matches(t, q.get('query'))
      && (!gears.length || gears.includes(t.gear))
      && (!q.get('format') || t.format === q.get('format'))
      && makes.every((m) => t.makes.some((x) => x.name.toLowerCase() === m.toLowerCase()))
      && tags.every((m) => t.tags.some((x) => x.name.toLowerCase() === m.toLowerCase()))
      && (!creators.length || creators.includes(t.user.username)));
    return page(found.map(toneJson), q, 10);
  }

  function taxonomies(key, q) {
    const counts = new Map();
    for (const t of listed()) for (const x of t[key]) counts.set(x.name, (counts.get(x.name) ?? 0) + 1);
    const query = (q.get('query') ?? '').toLowerCase();
    const items = [...counts].filter(([name]) => name.toLowerCase().includes(query))
      .map(([name, tones_count]) => ({ ...taxonomy(name), tones_count }));
    return page(items, q, 25);
  }

  function creators(q) {
    const query = (q.get('query') ?? '').toLowerCase();
    const own = listed().filter((t) => t.user.id === creator.id);
    const items = [creator].filter((u) => u.username.includes(query) || u.display_name.toLowerCase().includes(query)).map((u) => ({
      ...u, bio: 'Captures for the tests.', links: [], tones_count: own.length,
      models_count: [...models.values()].filter((m) => own.some((t) => t.id === m.tone_id)).length,
      downloads_count: own.reduce((n, t) => n + t.downloads_count, 0), favorites_count: 0,
    }));
    return page(items, q, 25);
  }

  function ownList(list, user, q) {
    const gear = q.get('gear');
    const of = {
      created: (t) => t.user.id === user.id,
      favorited: (t) => favorites.has(t.id),
      downloaded: (t) => downloaded.has(t.id),
    }[list];
    const found = [...tones.values()].filter((t) => of(t) && (!gear || t.gear === gear) && matches(t, q.get('query')));
    return page(found.map(toneJson), q, 25);
  }

  function modelFile(m) {
    if (!modelsFolder) return null;
    try {
      return readFileSync(join(modelsFolder, m.file));
    } catch {
      return null;
    }
  }

  function trainingJson(t) {
    const done = t.step >= trainingSteps;
    const epochs = Math.round((t.max_epochs * t.step) / trainingSteps);
    const esr = (0.5 / (1 + 10 * t.step)).toFixed(4);
    const logs = ['Loading the recording'];
    for (let s = 1; s <= t.step; ++s) logs.push(`Epoch ${Math.round((t.max_epochs * s) / trainingSteps)}/${t.max_epochs} ESR ${(0.5 / (1 + 10 * s)).toFixed(4)}`);
    if (done) logs.push('Done');
    const reply = {
      id: t.id, tone_id: t.tone_id, type: t.type, status: done ? 'succeeded' : 'running', status_text: done ? 'Done' : 'Training',
      epochs, max_epochs: t.max_epochs, esrs: t.step > 0 ? [{ esr: Number(esr), max_value: 1.0 }] : [], logs: `${logs.join('\n')}\n`,
      duration: t.step * 10, created_at: t.created_at, updated_at: new Date().toISOString(), test: false,
    };
    if (done) reply.model = modelJson(models.get(t.model_id));
    return reply;
  }

  function startTrainings(user, body) {
    const tone = tones.get(Number(body.tone_id));
    if (!tone || tone.user.id !== user.id) return [404, { error: 'not_found', error_description: 'No such Tone Pack.' }];
    const outputs = Array.isArray(body.outputs) ? body.outputs : [];
    const missing = outputs.find((o) => !o.upload_id || !uploads.stored.has(o.upload_id));
    if (!outputs.length || missing) {
      return [422, { error: 'invalid_request', error_description: `The recording of "${missing?.name ?? ''}" was not received.` }];
    }
    const started = outputs.map((o) => {
      const modelId = nextModel++;
      // A trained model is a real .nam: the walks install it.
      models.set(modelId, { id: modelId, tone_id: tone.id, name: String(o.name), file: 'A2.nam', size: 'standard', trained: false });
      const t = {
        id: nextTraining++, tone_id: tone.id, model_id: modelId, name: String(o.name), upload_id: o.upload_id, type: body.type ?? 'standard',
        max_epochs: Number(body.max_epochs ?? 100), step: 0, user: user.id, created_at: new Date().toISOString(),
      };
      trainings.set(t.id, t);
      return { id: t.id, model_id: modelId, model_name: t.name, status: 'running', created_at: t.created_at };
    });
    log.push({ event: 'trainings', tone_id: tone.id, upload_ids: outputs.map((o) => o.upload_id) });
    return [200, { tone_id: tone.id, trainings: started }];
  }

  function toneFields(tone, body) {
    for (const key of ['title', 'gear', 'description', 'license', 'is_public']) if (key in body) tone[key] = body[key];
    if ('makes' in body) tone.makes = (body.makes ?? []).map(String).map(taxonomy);
    if ('tags' in body) tone.tags = (body.tags ?? []).map(String).map(taxonomy);
    if ('links' in body) tone.links = body.links ?? [];
  }

  // Each route: [method, path pattern, handler (user, match, query, body) -> [status, json]].
  const routes = [
    ['GET', /^\/api\/v1\/tones\/search$/, (u, m, q) => [200, search(q)]],
    ['GET', /^\/api\/v1\/tones\/latest$/, () => [200, { data: listed().slice().reverse().map(toneJson) }]],
    ['GET', /^\/api\/v1\/tones\/trending$/, (u, m, q) => [200, {
      data: listed().filter((t) => !q.get('gear') || t.gear === q.get('gear')).sort((a, b) => b.downloads_count - a.downloads_count).map(toneJson),
    }]],
    ['GET', /^\/api\/v1\/tones\/(created|favorited|downloaded)$/, (u, m, q) => [200, ownList(m[1], u, q)]],
    ['GET', /^\/api\/v1\/tones\/(\d+)$/, (u, m) => {
      const tone = tones.get(Number(m[1]));
      return tone && (tone.is_public || tone.user.id === u.id) ? [200, toneJson(tone)] : [404, { error: 'not_found' }];
    }],
    ['PUT', /^\/api\/v1\/tones\/(\d+)\/favorite$/, (u, m) => (favorites.add(Number(m[1])), [200, {}])],
    ['DELETE', /^\/api\/v1\/tones\/(\d+)\/favorite$/, (u, m) => (favorites.delete(Number(m[1])), [204, null])],
    ['GET', /^\/api\/v1\/tones\/(\d+)\/download$/, (u, m) => {
      const first = [...models.values()].find((x) => x.tone_id === Number(m[1]));
      return first ? [200, { url: `${origin()}/files/${first.id}.nam`, filename: `${first.name}.nam`, expires_at: new Date(Date.now() + 3600e3).toISOString() }]
        : [404, { error: 'not_found' }];
    }],
    ['POST', /^\/api\/v1\/tones$/, (u, m, q, body) => {
      const tone = {
        id: nextTone++, user: { id: u.id, username: u.username, display_name: u.display_name }, title: '', gear: 'amp', format: body.format ?? 'nam',
        platform: 'nam', description: '', license: 'T3K', is_public: false, images: [], links: [], makes: [], tags: [],
        downloads_count: 0, favorites_count: 0, created_at: new Date().toISOString(), published_at: null,
      };
      toneFields(tone, body);
      tones.set(tone.id, tone);
      log.push({ event: 'tone', id: tone.id, title: tone.title, is_public: tone.is_public });
      return [200, toneJson(tone)];
    }],
    ['PATCH', /^\/api\/v1\/tones\/(\d+)$/, (u, m, q, body) => {
      const tone = tones.get(Number(m[1]));
      if (!tone || tone.user.id !== u.id) return [404, { error: 'not_found' }];
      toneFields(tone, body);
      return [200, toneJson(tone)];
    }],
    ['DELETE', /^\/api\/v1\/tones\/(\d+)$/, (u, m) => (tones.delete(Number(m[1])), [204, null])],
    ['GET', /^\/api\/v1\/models$/, (u, m, q) => {
      const tone = Number(q.get('tone_id'));
      const found = [...models.values()].filter((x) => x.tone_id === tone && x.trained !== false).map(modelJson);
      return [200, page(found, q, 100)];
    }],
    ['POST', /^\/api\/v1\/models$/, (u, m, q, body) => {
      const model = { id: nextModel++, tone_id: Number(body.tone_id), name: String(body.name ?? ''), file: 'A2.nam', size: 'standard' };
      models.set(model.id, model);
      return [200, modelJson(model)];
    }],
    ['PATCH', /^\/api\/v1\/models\/(\d+)$/, (u, m, q, body) => {
      const model = models.get(Number(m[1]));
      if (!model) return [404, { error: 'not_found' }];
      if (typeof body.name === 'string') model.name = body.name;
      return [200, modelJson(model)];
    }],
    ['DELETE', /^\/api\/v1\/models\/(\d+)$/, (u, m) => (models.delete(Number(m[1])), log.push({ event: 'delete-model', id: Number(m[1]) }), [204, null])],
    ['GET', /^\/api\/v1\/users$/, (u, m, q) => [200, creators(q)]],
    ['GET', /^\/api\/v1\/makes$/, (u, m, q) => [200, taxonomies('makes', q)]],
    ['GET', /^\/api\/v1\/tags$/, (u, m, q) => [200, taxonomies('tags', q)]],
    ['POST', /^\/api\/v1\/trainings$/, (u, m, q, body) => startTrainings(u, body)],
    ['GET', /^\/api\/v1\/trainings$/, (u, m, q) => {
      const found = [...trainings.values()].filter((t) => t.user === u.id && (!q.get('tone_id') || t.tone_id === Number(q.get('tone_id'))))
        .map(trainingJson).filter((t) => !q.get('status') || t.status === q.get('status'));
      return [200, page(found, q, 25)];
    }],
    ['GET', /^\/api\/v1\/trainings\/(\d+)$/, (u, m) => {
      const t = trainings.get(Number(m[1]));
      if (!t || t.user !== u.id) return [404, { error: 'not_found' }];
      advance(t);
      log.push({ event: 'training', id: t.id, step: t.step });
      return [200, trainingJson(t)];
    }],
    ['POST', /^\/api\/v1\/trainings\/(\d+)\/retry$/, (u, m) => {
      const t = trainings.get(Number(m[1]));
      if (!t) return [404, { error: 'not_found' }];
      t.step = 0;
      return [200, { id: t.id, status: 'running' }];
    }],
  ];

  function advance(t) {
    if (t.step >= trainingSteps) return;
    t.step += 1;
    if (t.step >= trainingSteps) models.get(t.model_id).trained = true;
  }

  async function answer(req, res, url, send, readBody, file, route) {
    const user = await userOf(req);
    if (!user) {
      log.push({ event: 'refused', path: url.pathname });
      return send(res, 401, { error: 'invalid_token' });
    }
    if (file) {
      const model = models.get(Number(file[1]));
      const data = model ? modelFile(model) : null;
      log.push({ event: 'file', id: Number(file[1]), ok: !!data });
      if (!data) return send(res, 404, { error: 'not_found' });
      downloaded.add(model.tone_id);
      res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': data.length });
      return res.end(data);
    }
    let body = {};
    if (req.method === 'POST' || req.method === 'PATCH' || req.method === 'PUT') {
      const text = await readBody(req);
      try {
        body = (text ? JSON.parse(text) : {}) ?? {};
      } catch {
        return send(res, 400, { error: 'invalid_request' });
      }
    }
    const [, pattern, reply] = route;
    const [status, json] = reply(user, url.pathname.match(pattern), url.searchParams, body);
    if (json !== null) return send(res, status, json);
    res.writeHead(status);
    return res.end();
  }

  // Answers the request and gives true when it is the API's; false when it is not.
  return async function handle(req, res, url, send, readBody) {
    const file = url.pathname.match(/^\/files\/(\d+)\.nam$/);
    const route = routes.find(([method, pattern]) => method === req.method && pattern.test(url.pathname));
    if (!file && !route) return false;
    await answer(req, res, url, send, readBody, file, route);
    return true;
  };
}
