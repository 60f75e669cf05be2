// A simple diffuse shader.
#include "common.fxh"
#define MAX_LIGHTS 4

float4x4 WorldViewProj : WORLDVIEWPROJECTION;
texture DiffuseMap;
sampler2D DiffuseSampler = sampler_state { Texture = <DiffuseMap>; };

struct VS_OUT {
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
};

/* Vertex stage: transform and pass the texture coordinates on. */
VS_OUT VS(float4 pos : POSITION, float2 uv : TEXCOORD0) {
    VS_OUT o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv * 2.0f + 0.5;
    return o;
}

float4 PS(VS_OUT i) : COLOR {
    float3 c = tex2D(DiffuseSampler, i.uv).rgb;
    return float4(saturate(c * 1.5e-1), 1.0);
}

technique Diffuse {
    pass P0 {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PS();
    }
}
